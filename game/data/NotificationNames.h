// The names of the change notifications, shared by the store, the server link and the panels.
// A notification carries no object: an observer reads what it needs from the store when called.
#pragma once

inline constexpr char kCoinChangeNotify[] = "CoinChangeNotify";
inline constexpr char kDiamondChangeNotify[] = "DiamondChangeNotify";
inline constexpr char kExperienceChangeNotify[] = "ExperienceChangeNotify";
inline constexpr char kUserNameChangeNotify[] = "UserNameChangeNotify";
inline constexpr char kUserAvatarChangeNotify[] = "UserAvatarChangeNotify";
inline constexpr char kUserLevelChangeNotify[] = "UserLevelChangeNotify";
inline constexpr char kSellItemSucessNotify[] = "SellItemSucessNotify";
inline constexpr char kBuyItemSucessNotify[] = "BuyItemSucessNotify";
inline constexpr char kStartFactoryOutComeSucessNotify[] = "StartFactoryOutComeSucessNotify";
inline constexpr char kChangeFactoryOutComeSucessNotify[] = "ChangeFactoryOutComeSucessNotify";
inline constexpr char kUpResearchSucessNotify[] = "UpResearchSucessNotify";
inline constexpr char kEmailChangedNotify[] = "EmailChangedNotify";
inline constexpr char kReloadFactoryNotify[] = "ReloadFactoryNotify";
inline constexpr char kEssenceChangeNotify[] = "EssenceChangeNotify";
inline constexpr char kReadEmailNotify[] = "ReadEmailNotify";
