"""Every layout (with the farm scene and the weather animations) the generator writes: each module has PATH
(under assets/) and build(). One module a line, so that layouts added side by side merge cleanly."""

import importlib

NAMES = [
    "animation_clouds",
    "animation_cold_wave",
    "animation_heat",
    "animation_heavy_rain",
    "animation_light_rain",
    "crop_layer",
    "delete_bug_layer",
    "demo",
    "factory_out_come_item",
    "farm_scene",
    "game_alert",
    "game_buy_coin_and_water",
    "game_buy_diamond",
    "game_dail_layer",
    "game_factory",
    "game_factory_list",
    "game_hand_book",
    "game_layer",
    "game_login",
    "game_map",
    "game_notice",
    "game_plant",
    "game_shop",
    "game_story",
    "game_user_info",
    "game_ware_house",
    "game_weather",
    "green_house_layer",
    "manure_layer",
    "manure_shop_layer",
    "soil_lock_layer",
    "user_head_change",
    "weather_detail_layer",
]

ALL = [importlib.import_module("." + name, __name__) for name in NAMES]
