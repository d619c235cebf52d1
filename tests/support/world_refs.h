#pragma once
// The tests reach the parts of the game's world by the names the rules give
// them: each name here is the part of Main.world (or of the title screen's
// state) that it stands for, and the calls below run one rule on Main.world
// the way the play tick does: the rule, then its sounds played and a death
// acted on; a weapon's list is also drawn as the play frame draws it.
#include <cstdint>

#include "shell/main_form.h"

inline World& TheWorld = Main.world;
inline THero& hero = Main.world.hero;
inline TCreatureList& cakes = Main.world.Creatures(TCreatureKind::Cake);
inline TCreatureList& fakeHeroes = Main.world.Creatures(TCreatureKind::FakeHero);
inline TCreatureList& cups = Main.world.Creatures(TCreatureKind::Cup);
inline TChargeList& Bombs = Main.world.bombs;
inline TChargeList& Dynamites = Main.world.dynamites;
inline TChargeList& SuperWeapons = Main.world.superWeapons;
inline TCork& Cork = Main.world.cork;
inline TNetList& Nets = Main.world.nets;
inline uint8_t& roomWidth = Main.world.roomWidth;
inline uint8_t& roomHeight = Main.world.roomHeight;
inline uint8_t& netsEarned = Main.world.netsEarned;
inline int32_t& backgroundIndex = Main.world.backgroundIndex;
// What the title shows by its number: 0 the menu, 1 game over, 2 all rooms done.
struct TTitleShowsNumber {
  TTitleShowsNumber& operator=(int shows) {
    Main.title.shows = TTitleShows::Kind(shows);
    return *this;
  }
  operator int() const { return Main.title.shows; }
};
inline TTitleShowsNumber titleScreen;
inline uint8_t& startLives = Main.world.settings.startLives;
inline uint8_t& respawnPerKill = Main.world.settings.respawnPerKill;
inline uint8_t& corkAllowed = Main.world.settings.corkAllowed;
inline uint8_t& randomRooms = Main.world.settings.randomRooms;
inline uint8_t& showBackground = Main.world.settings.showBackground;
inline uint8_t& musicOn = Main.world.settings.musicOn;

// The events the rules have reported and the play tick has not taken yet:
// the sounds are played and a death is acted on.
void Settle();

void UpdateAll(TCreatureList& list);
void Kill(TCreatureList& list, uint8_t i);
void Remove(TCreatureList& list, uint8_t i);
bool Decide(TCreatureList& list, uint8_t i);
void Place(TChargeList& list, int32_t x, int32_t y);
void Place(TNetList& nets, int32_t x, int32_t y);
void Fire(TCork& cork, int32_t x, int32_t y, uint8_t direction);
void Update(TChargeList& list);
void Update(TNetList& nets);
void Update(TCork& cork);
void HitCreatures(TCork& cork);
void UpdateHero();
void LayOutRandomRoom(int32_t width, int32_t height);
std::string RoomFileText();
void ApplyRoom(const struct TRoom& room);
void TryLeft(int32_t& x, int32_t y, uint8_t& step, uint8_t& direction);
void TryRight(int32_t& x, int32_t y, uint8_t& step, uint8_t& direction);
void TryUp(int32_t x, int32_t& y, uint8_t& step, uint8_t& direction);
void TryDown(int32_t x, int32_t& y, uint8_t& step, uint8_t& direction);
bool ShouldFall(int32_t x, int32_t y);
bool CanFall(int32_t x, int32_t y);
