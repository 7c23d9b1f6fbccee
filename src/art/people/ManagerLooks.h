#pragma once

#include <cstddef>

#include "art/people/Person.h"
#include "engine/render/flat/Sprite.h"

// How the staff managers look. A grade runs from 0, the lowest rank, to 3.
namespace pelvaro {

enum class Trade { Digging, Construction };

engine::Color TradeColor(Trade trade);
engine::Color GradeColor(std::size_t grade);

engine::Sprite ManagerPortrait(Trade trade, std::size_t grade, bool isWoman);
/// The same person as in the portrait.
PersonLook ManagerLook(Trade trade, std::size_t grade, bool isWoman);

}  // namespace pelvaro
