"""Every layout the generator writes: each module has PATH (under assets/) and build()."""

from . import demo, game_alert

ALL = [demo, game_alert]
