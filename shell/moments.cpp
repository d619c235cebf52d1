// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/moments.h"

#include <string>

#include "platform/messages.h"
#include "platform/platform.h"
#include "play/game_step.h"
#include "shell/form_parts.h"
#include "view/map_view.h"
#include "view/play_frame.h"
#include "view/side_column.h"

namespace {

constexpr int32_t kViewWidth = kViewColumns * kBlock;  // 780
constexpr TColor16 kPanel = Rgb(16, 18, 32);
constexpr TColor16 kPanelEdge = Rgb(230, 200, 80);

std::string WithoutExtension(const std::string& name) {
  const std::string ext = ".MG";
  if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
    return name.substr(0, name.size() - ext.size());
  return name;
}

// The frame of play as the play tick draws it, from a kept world.
void DrawPlay(TDrawList& d, const TFormParts& m, World& w, bool showHero, uint8_t lives) {
  const TPictures pictures = m.Pictures();
  d.Fill(colours::Black);
  DrawPlayField(d, pictures, w);
  if (showHero) {
    DrawActors(d, pictures, w);
  } else {
    // The hero far outside the view: the creatures alone.
    const int32_t x = w.hero.x;
    w.hero.x = -100000;
    DrawActors(d, pictures, w);
    w.hero.x = x;
  }
  DrawSideColumn(d, pictures, w);
  DrawItemPile(d, pictures, w);
  DrawMap(d, w, true);
  const uint8_t shown = w.lives;
  w.lives = lives;
  DrawNumbers(d, w);
  w.lives = shown;
}

void Centred(TDrawList& d, int32_t y, const std::string& text, int32_t size, TColor16 colour) {
  d.Text((kViewWidth - Platform->TextWidth(text, size)) / 2, y, text, size, colour);
}

}  // namespace

void TMoments::Reset() {
  kind_ = None;
  tick_ = 0;
  kept_.reset();
}

void TMoments::RoomEntered() {
  if (!enabled || kind_ == Death) return;
  kind_ = RoomBanner;
  tick_ = 0;
  kept_.reset();  // kept at its first tick, once the room is read
}

void TMoments::Keep(World& w) {
  // The room list (65536 names) stays with the game: the moment draws no name
  // from the copy.
  TRoomNames names = std::move(w.roomFiles);
  w.roomFiles = TRoomNames{};
  if (!kept_) kept_ = std::make_unique<World>();
  *kept_ = w;
  w.roomFiles = std::move(names);
}

void TMoments::HeroDied(World& w, bool gameOver) {
  if (!enabled) return;
  kind_ = Death;
  tick_ = 0;
  gameOver_ = gameOver;
  livesBefore_ = w.lives;
  Keep(w);
}

bool TMoments::Tick(TFormParts& m, TScreen running) {
  if (kind_ == None) return false;
  const bool play = running == TScreen::Play, title = running == TScreen::Title;
  // A banner shows over its room only; a death over the room read again, or
  // before the game-over picture.
  if ((kind_ == RoomBanner && !play) || (kind_ == Death && !play && !(title && gameOver_))) {
    Reset();
    return false;
  }
  m.LoopMusic();
  TDrawList& frame = m.display.StartFrame();
  if (kind_ == RoomBanner) {
    if (!kept_) {
      Keep(m.world);
      PlaceCamera(*kept_);
    }
    DrawPlay(frame, m, *kept_, true, kept_->lives);
    DrawBanner(frame, m, m.world);
  } else {
    DrawDeath(frame, m, *kept_, tick_, livesBefore_);
  }
  m.display.FlipFrame();
  ++ticksTaken_;
  if (++tick_ >= (kind_ == RoomBanner ? kBannerTicks : kDeathTicks)) Reset();
  return true;
}

void TMoments::EndOfPlayTick(TFormParts& m) {
  if (kind_ != Death || tick_ != 0 || !kept_) return;
  // The tick ran the rules; its frame is the death's first.
  DrawDeath(m.display.StartFrame(), m, *kept_, tick_, livesBefore_);
  ++tick_;
}

bool TMoments::Skip() {
  if (kind_ == None) return false;
  Reset();
  return true;
}

void TMoments::DrawBanner(TDrawList& d, const TFormParts& m, const World& w) {
  const bool random = w.settings.randomRooms == 1 || w.roomCount == 0;
  const std::string number = random ? Tr("Atsitiktinis kambarys")
                                    : Fill(Tr("Kambarys {1} iš {2}"), {std::to_string(w.roomNumber), std::to_string(w.roomCount)});
  const std::string name =
      random || w.roomNumber == 0 || w.roomNumber >= w.roomFiles.Held() ? "" : WithoutExtension(w.roomFiles[w.roomNumber]);
  constexpr int32_t kTop = 220, kHeight = 130;
  d.Rectangle({40, kTop, kViewWidth - 40, kTop + kHeight}, kPanelEdge, kPanel);
  Centred(d, kTop + 18, number, 20, Rgb(230, 200, 80));
  Centred(d, kTop + 58, name, 30, colours::White);
  (void)m;
}

void TMoments::DrawDeath(TDrawList& d, const TFormParts& m, World& w, int32_t tick, uint8_t livesBefore) {
  // The hero blinks, three ticks shown and three not; the lives number
  // shows what there was for the first half and what is left for the second.
  const bool heroShown = (tick / 3) % 2 == 0;
  const uint8_t livesAfter = livesBefore > 0 ? uint8_t(livesBefore - 1) : 0;
  DrawPlay(d, m, w, heroShown, tick < kDeathTicks / 2 ? livesBefore : livesAfter);
}

TMoments& Moments() {
  static TMoments moments;
  return moments;
}
