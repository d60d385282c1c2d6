"""Every layout the generator writes: each module has PATH (under assets/) and build()."""

from . import demo, game_alert, game_login, game_notice, game_story

ALL = [demo, game_alert, game_login, game_notice, game_story]
