"""Every layout (and the farm scene) the generator writes: each module has PATH (under assets/) and build()."""

from . import (crop_layer, delete_bug_layer, demo, farm_scene, game_alert, game_login, game_notice, game_story,
               soil_lock_layer)

ALL = [crop_layer, delete_bug_layer, demo, farm_scene, game_alert, game_login, game_notice, game_story,
       soil_lock_layer]
