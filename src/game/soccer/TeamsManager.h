#pragma once

namespace pelvaro {

struct TeamSettings {
  /// What a team's power multiplies the force of its shots by.
  float ShotFactor() const;

  float power = 0;
  float shotTime = 0;  ///< Seconds added to each of the team's turns.
  float aim = 0;
  bool isFree = false;
};

/// The strengths of every team.
class TeamsManager {
 public:
  /// How many teams, counted from the first, the setup scene offers.
  static constexpr int kTeams = 11;

  /// An id without a row gets a weak team that is free.
  static TeamSettings GetTeamSettings(int team);
};

}  // namespace pelvaro
