#pragma once

#include "art/city/CityColors.h"
#include "art/city/bricks/Mason.h"

/// One recipe for each building. A lot is 32 cells square unless it says otherwise; fronts face south.
namespace pelvaro::recipes {

// Village.cpp
void Cottage(Mason& m);
void Bakery(Mason& m);
void Farm(Mason& m);
void Diner(Mason& m);
void PetrolStation(Mason& m);
void Windmill(Mason& m);
void Townhouses(Mason& m);

// Town.cpp
void Supermarket(Mason& m);
void FireStation(Mason& m);
void School(Mason& m);
void Chapel(Mason& m);
void Cinema(Mason& m);
void TownHall(Mason& m);
void Lighthouse(Mason& m);

// Landmarks.cpp
void Museum(Mason& m);
/// 32 by 64 cells, with its platform on the east.
void RailwayStation(Mason& m);
void Pagoda(Mason& m);
void Observatory(Mason& m);
void Castle(Mason& m);
/// 80 by 56 cells.
void Stadium(Mason& m);
/// The one lot that is there from the start.
void Park(Mason& m);

// Downtown.cpp
void Hospital(Mason& m);
void Factory(Mason& m);
void Hotel(Mason& m);
void Apartments(Mason& m);
void OfficeTowers(Mason& m);
void Skyscraper(Mason& m);

// Details.cpp: what several of them share.
/// A stack with a cap.
void Chimney(Mason& m, Block stack, engine::Color color = palette::kBrickRed);
/// A small gabled window that looks south out of a roof.
void Dormer(Mason& m, int x, int z, int y, engine::Color wall, engine::Color tiles);
/// A fan housing, measured from the corner of the deck it stands on.
void Vent(Mason& m, Block deck, int x, int z);
/// Four posts on a block; answers the space they frame.
Block Belfry(Mason& m, Block below, int height, engine::Color posts);
/// Paving with white lines between bays that run north.
void ParkingBays(Mason& m, engine::Vec2 corner, int bays);
/// White pickets along a line.
void Fence(Mason& m, const std::vector<engine::Vec2>& corners);
/// A round basin with a jet.
void Fountain(Mason& m, engine::Vec2 centre, float radius);

}  // namespace pelvaro::recipes
