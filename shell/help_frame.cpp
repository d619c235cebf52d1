// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/help_frame.h"

#include <string>

#include "platform/draw_list.h"
#include "platform/messages.h"
#include "platform/surface.h"

namespace {

// Each table is drawn top to bottom in this order, one row per kRowHeight. Its length alone sets
// the panel's height, so adding a row grows the panel evenly above and below the middle.
constexpr THelpRow kTitleRows[] = {
    {TrLater("Rodyklės aukštyn, žemyn"), TrLater("pažymėti meniu punktą")},
    {TrLater("Enter arba tarpas"), TrLater("pasirinkti pažymėtą punktą")},
    {TrLater("Pelė"), TrLater("pažymėti ir spustelėti punktą")},
    {TrLater("R"), TrLater("geriausi žaidimai ir kambarių laikai")},
    {TrLater("F"), TrLater("fonai žaidime: įjungti arba išjungti")},
    {TrLater("Esc"), TrLater("išeiti iš žaidimo")},
    {TrLater("Alt+Enter"), TrLater("visas ekranas arba langas")},
    {TrLater("F1"), TrLater("ši pagalba: rodyti arba slėpti")},
    {TrLater("Pultelis"), TrLater("kryžmė – rodyklės, A – pasirinkti, B – Esc")},
};

constexpr THelpRow kOptionsRows[] = {
    {TrLater("Rodyklės aukštyn, žemyn"), TrLater("pereiti į kitą eilutę")},
    {TrLater("Rodyklės kairėn, dešinėn"), TrLater("keisti eilutės reikšmę")},
    {TrLater("Enter arba tarpas"), TrLater("pasirinkti arba perjungti, kaip pele")},
    {TrLater("Pelė"), TrLater("spustelėti eilutę")},
    {TrLater("F"), TrLater("fonai: įjungti arba išjungti")},
    {TrLater("Esc"), TrLater("atgal į meniu")},
    {TrLater("Alt+Enter"), TrLater("visas ekranas arba langas")},
    {TrLater("F1"), TrLater("ši pagalba: rodyti arba slėpti")},
    {TrLater("Pultelis"), TrLater("kryžmė – rodyklės, A – pasirinkti, B – atgal")},
};

constexpr THelpRow kInfoRows[] = {
    {TrLater("Enter, ` arba tarpas"), TrLater("kitas puslapis")},
    {TrLater("Rodyklės kairėn, dešinėn"), TrLater("ankstesnis arba kitas puslapis")},
    {TrLater("F"), TrLater("fonai žaidime: įjungti arba išjungti")},
    {TrLater("Esc"), TrLater("atgal į meniu")},
    {TrLater("Alt+Enter"), TrLater("visas ekranas arba langas")},
    {TrLater("F1"), TrLater("ši pagalba: rodyti arba slėpti")},
    {TrLater("Pultelis"), TrLater("kryžmė – puslapiai, A – kitas, B – atgal")},
};

constexpr THelpRow kScoresRows[] = {
    {TrLater("Rodyklės aukštyn, žemyn"), TrLater("pasirinkti žaidimą")},
    {TrLater("Enter arba tarpas"), TrLater("žiūrėti žaidimo įrašą")},
    {TrLater("Esc"), TrLater("atgal į meniu")},
    {TrLater("Alt+Enter"), TrLater("visas ekranas arba langas")},
    {TrLater("F1"), TrLater("ši pagalba: rodyti arba slėpti")},
    {TrLater("Pultelis"), TrLater("kryžmė – pasirinkti, A – žiūrėti, B – atgal")},
};

// The last two rows have an empty key column. DrawHelpPanel writes no key text for them, so they
// read as more lines of the gamepad row above.
constexpr THelpRow kPlayRows[] = {
    {TrLater("Rodyklės"), TrLater("eiti ir lipti kopėčiomis")},
    {TrLater("Tarpas arba Z"), TrLater("naudoti pasirinktą ginklą")},
    {TrLater("Enter arba `"), TrLater("kitas ginklas")},
    {TrLater("M"), TrLater("žemėlapis: nėra, 1, 2 ar 3 taškai blokui")},
    {TrLater("P"), TrLater("pauzė")},
    {TrLater("F"), TrLater("fonas: įjungti arba išjungti")},
    {TrLater("Backspace"), TrLater("pasiduoti: kambarys iš naujo, gyvybe mažiau")},
    {TrLater("Esc"), TrLater("išeiti į meniu (paklausiama)")},
    {TrLater("Alt+Enter"), TrLater("visas ekranas arba langas")},
    {TrLater("F1"), TrLater("ši pagalba; žaidimas tuo metu stovi")},
    {TrLater("Pultelis"), TrLater("kryžmė, kairė svirtis – rodyklės, A – ginklas")},
    {"", TrLater("X – kitas ginklas, Y – pasiduoti, Start – pauzė")},
    {"", TrLater("B arba Back – Esc")},
};

// The editor's keys in one table.
constexpr THelpRow kEditorRows[] = {
    {TrLater("Rodyklės"), TrLater("perkelti žymeklį")},
    {TrLater("Tarpas arba Z"), TrLater("padėti įrankį po žymekliu")},
    {TrLater("Enter arba `"), TrLater("kitas įrankis")},
    {TrLater("Shift+Enter"), TrLater("ankstesnis įrankis")},
    {TrLater("H"), TrLater("būsenos eilutė: rodyti arba slėpti")},
    {TrLater("Pelė, kairysis"), TrLater("padėti įrankį spustelėtame langelyje")},
    {TrLater("Pelė, dešinysis"), TrLater("išvalyti spustelėtą langelį")},
    {TrLater("G"), TrLater("tinklelis")},
    {TrLater("O"), TrLater("kambarių sąrašas: pasirinkti ir atidaryti")},
    {TrLater("S"), TrLater("įrašyti ir toliau redaguoti")},
    {TrLater("T"), TrLater("išbandyti kambarį (Esc – atgal)")},
    {TrLater("K"), TrLater("patikrinti kambarį")},
    {TrLater("L"), TrLater("parodyti kelią")},
    {TrLater("M"), TrLater("žemėlapis")},
    {TrLater("Esc"), TrLater("išeiti (paklausiama, ar įrašyti)")},
    {TrLater("Alt+Enter"), TrLater("visas ekranas arba langas")},
    {TrLater("F1"), TrLater("ši pagalba: rodyti arba slėpti")},
    {TrLater("Pultelis"), TrLater("kryžmė – žymeklis, A – padėti, B – Esc")},
    {"", TrLater("dešinysis petys – kitas įrankis, kairysis – ankstesnis")},
};

// Ties a screen to its heading and rows. The heading is kept untranslated and goes through Tr only
// when the panel is drawn.
struct TScreenHelp {
  TScreen screen;
  const char* heading;
  std::span<const THelpRow> rows;
};

// Screens missing here, None among them, have no help: HelpOf finds nothing, HelpRows is empty and
// DrawHelpPanel draws nothing. If a screen were listed twice, only its first entry would ever be
// found.
const TScreenHelp kScreenHelp[] = {
    {TScreen::Title, TrLater("Meniu mygtukai"), kTitleRows},
    {TScreen::Play, TrLater("Žaidimo mygtukai"), kPlayRows},
    {TScreen::Editor, TrLater("Redaktoriaus mygtukai"), kEditorRows},
    {TScreen::Options, TrLater("Nustatymų mygtukai"), kOptionsRows},
    {TScreen::Info, TrLater("Informacijos mygtukai"), kInfoRows},
    {TScreen::Scores, TrLater("Rezultatų mygtukai"), kScoresRows},
};

// A linear search over the six entries, in table order.
const TScreenHelp* HelpOf(TScreen screen) {
  for (const TScreenHelp& help : kScreenHelp)
    if (help.screen == screen) return &help;
  return nullptr;
}

constexpr TColor16 kPanel = Rgb(16, 18, 32);
constexpr TColor16 kPanelEdge = Rgb(230, 200, 80);
constexpr TColor16 kKeysColour = Rgb(255, 255, 160);
// The panel spans x 30 to 770. Key names start at x 50 and their meanings at x 280, so the key
// column is 230 pixels wide at text size 14.
constexpr int32_t kLeft = 30, kRight = 770;
constexpr int32_t kKeysX = 50, kDoesX = 280;
constexpr int32_t kHeadingSize = 20, kRowSize = 14, kFooterSize = 12;
// Each row takes 22 pixels down; the height sum in DrawHelpPanel and the row loop both step by
// this.
constexpr int32_t kRowHeight = 22;

}  // namespace

// An empty span, not an error, for a screen without a table.
std::span<const THelpRow> HelpRows(TScreen screen) {
  const TScreenHelp* help = HelpOf(screen);
  return help ? help->rows : std::span<const THelpRow>{};
}

void DrawHelpPanel(TDrawList& list, TScreen screen) {
  const TScreenHelp* help = HelpOf(screen);
  // Without a table the list is left as it was.
  if (!help) return;
  const int32_t rows = int32_t(help->rows.size());
  // Height adds a 20 margin, a 40 heading band, the rows, a 14 gap and 24 for the footer. Play's
  // 13 rows give 20+40+286+14+24 = 384; the editor's 19 rows give 516.
  const int32_t height = 20 + 40 + rows * kRowHeight + 14 + 24;
  // Centres the panel in a 600-pixel-high picture: 384 high gives top 108; 516 gives top 42.
  const int32_t top = (600 - height) / 2;
  // Added after what the list already holds, so it is drawn over the screen's frame.
  list.Rectangle({kLeft, top, kRight, top + height}, kPanelEdge, kPanel);
  list.Text(kKeysX, top + 16, Tr(help->heading), kHeadingSize, kPanelEdge);
  // Rows start 60 below the top, matching the 20 and 40 counted first in the height.
  int32_t y = top + 60;
  for (const THelpRow& row : help->rows) {
    // Rows with empty keys skip the key text but still write their meaning and take a full row.
    if (row.keys[0] != '\0') list.Text(kKeysX, y, Tr(row.keys), kRowSize, kKeysColour);
    list.Text(kDoesX, y, Tr(row.does), kRowSize, colours::Silver);
    y += kRowHeight;
  }
  // The footer sits 14 below the last row, the gap counted in the height. The final 24 leaves room
  // for its size-12 text.
  list.Text(kKeysX, y + 14, Tr("Bet kuris klavišas arba F1 – slėpti"), kFooterSize, colours::Grey);
}
