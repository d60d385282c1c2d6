"""Every layout (and the farm scene) the generator writes: each module has PATH (under assets/) and build()."""

from . import (crop_layer, delete_bug_layer, demo, factory_out_come_item, farm_scene, game_alert, game_buy_coin_and_water,
               game_buy_diamond, game_factory, game_factory_list, game_layer, game_login, game_notice, game_shop,
               game_story, game_ware_house, manure_layer, manure_shop_layer, soil_lock_layer)

ALL = [crop_layer, delete_bug_layer, demo, factory_out_come_item, farm_scene, game_alert, game_buy_coin_and_water,
       game_buy_diamond, game_factory, game_factory_list, game_layer, game_login, game_notice, game_shop, game_story,
       game_ware_house, manure_layer, manure_shop_layer, soil_lock_layer]

# Messages, coupons, partners, tutorials, promotion codes, friends and business information.
from . import (ame_item_layer, ame_layer, business_info_layer, game_email, game_email_layer, game_friend,  # noqa: E402
               promotion_code_layer, snackking_item, tutorial)

ALL += [ame_item_layer, ame_layer, business_info_layer, game_email, game_email_layer, game_friend,
        promotion_code_layer, snackking_item, tutorial]
