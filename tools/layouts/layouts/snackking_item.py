"""A snack shop item row, loaded by the preload only: the same tree as a partner item row."""

from .ame_item_layer import build  # noqa: F401  (the module's document)

PATH = "studio/UI/SnackkingItem/SnackkingItem.json"
