#pragma once
// The fused charges: bomb, dynamite and super weapon. A charge is put down in
// the cell nearest to the hero, falls when nothing holds it, waits out its
// fuse, acts for a fixed number of ticks and vanishes.
#include <cstdint>

enum class TChargeKind : uint8_t { Bomb, Dynamite, SuperWeapon };

struct TCharge {
  int32_t x, y;
  uint16_t age;  // ticks since the charge was put down
};

struct TChargeList {
  explicit TChargeList(TChargeKind k) : kind(k) {}

  uint8_t count = 0;
  TCharge entries[256]{};  // live charges 1..count, oldest first
  TChargeKind kind;

  void Place(int32_t x, int32_t y);
  void Update();
  void Step(uint8_t i);
  uint16_t ExpiryAge() const;
};

inline TChargeList Bombs(TChargeKind::Bomb);
inline TChargeList Dynamites(TChargeKind::Dynamite);
inline TChargeList SuperWeapons(TChargeKind::SuperWeapon);

// True when a charge or net whose top-left pixel is (x, y) has nothing to rest on.
bool CanFall(int32_t x, int32_t y);
// Hit tests: is (ox, oy) inside the blast or beam of a charge at (x, y)?
bool InBombBlast(int32_t x, int32_t y, int32_t ox, int32_t oy);
bool InDynamiteBlast(int32_t x, int32_t y, int32_t ox, int32_t oy);
bool InLaserRow(int32_t x, int32_t y, int32_t ox, int32_t oy);

// Each kind's tick of one charge (charges.cpp hands Step to them).
void BombStep(TCharge& charge);          // bomb.cpp
void DynamiteStep(TCharge& charge);      // dynamite.cpp
void SuperWeaponStep(TCharge& charge);   // super_weapon.cpp
// A charge that has nothing to rest on sinks 5 pixels, its weaponHere mark
// following it to the cell nearest to it.
void FallIfLoose(TCharge& charge);
