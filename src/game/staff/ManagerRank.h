#pragma once

namespace pelvaro {

enum class ManagerRank { None, Ordinary, Rare, Epic, Legendary };

}  // namespace pelvaro
