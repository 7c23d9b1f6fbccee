#pragma once

#include <string>

#include "engine/storage/Stored.h"

/// All that the soccer game stores. The stand-alone scenes keep these in a store of their own.
namespace pelvaro::soccer_keys {

using engine::StoredInt;

inline constexpr StoredInt PlayerMoney{"PlayerMoney", 0};
inline constexpr StoredInt PlayerWins{"PlayerWins", 0};
inline constexpr StoredInt LastPlayTime{"lastPlayTime", 0};

inline constexpr StoredInt GameMode{"GameMode", 0};
inline constexpr StoredInt GameTime{"GameTime", 0};
inline constexpr StoredInt GameField{"GameField", 0};
inline constexpr StoredInt IsPenalty{"IsPenalty", 0};
inline constexpr StoredInt PlayerFlag{"PlayerFlag", 0};
inline constexpr StoredInt Player2Flag{"Player2Flag", 0};
inline constexpr StoredInt OpponentFlag{"OpponentFlag", 0};
inline constexpr StoredInt PlayerFormation{"PlayerFormation", 0};
inline constexpr StoredInt Player2Formation{"Player2Formation", 0};
inline constexpr StoredInt OpponentFormation{"OpponentFormation", 0};

inline constexpr StoredInt IsTournament{"IsTournament", 0};
inline constexpr StoredInt TorunamentLevel{"TorunamentLevel", 0};
inline constexpr StoredInt TorunamentMatchResult{"TorunamentMatchResult", 0};

/// The team whose flag the second side wears. Where none was chosen it is not the first side's.
inline int SecondSideFlag() {
  const StoredInt& chosen = IsTournament.IsOn() ? OpponentFlag : Player2Flag;
  return chosen.Exists() ? chosen.Get() : 1;
}

inline StoredInt Numbered(const char* prefix, int number) { return {prefix + std::to_string(number), 0}; }
inline StoredInt ShopItem(int index) { return Numbered("shopItem-", index); }
inline StoredInt ShopTeam(int team) { return Numbered("shopTeam-", team); }
inline StoredInt ShopFormation(int formation) { return Numbered("shopFormation-", formation); }

}  // namespace pelvaro::soccer_keys
