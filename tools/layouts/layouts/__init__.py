"""Every layout (with the farm scene and the weather animations) the generator writes: each module has PATH
(under assets/) and build(). One module a line, so that layouts added side by side merge cleanly."""

import importlib

NAMES = [
    "crop_layer",
    "delete_bug_layer",
    "demo",
    "factory_out_come_item",
    "farm_scene",
    "game_alert",
    "game_buy_coin_and_water",
    "game_buy_diamond",
    "game_factory",
    "game_factory_list",
    "game_layer",
    "game_login",
    "game_notice",
    "game_shop",
    "game_story",
    "game_ware_house",
    "manure_layer",
    "manure_shop_layer",
    "soil_lock_layer",
    "weather_clouds",
    "weather_cold_wave",
    "weather_heat",
    "weather_heavy_rain",
    "weather_light_rain",
]

ALL = [importlib.import_module("." + name, __name__) for name in NAMES]
