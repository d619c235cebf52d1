#include "shell/help_frame.h"

#include <string>

#include "platform/draw_list.h"
#include "platform/messages.h"
#include "platform/surface.h"

namespace {

constexpr THelpRow kTitleRows[] = {
    {"Rodyklės aukštyn, žemyn", "pažymėti meniu punktą"},
    {"Enter arba tarpas", "pasirinkti pažymėtą punktą"},
    {"Pelė", "pažymėti ir spustelėti punktą"},
    {"R", "geriausi žaidimai ir kambarių laikai"},
    {"F", "fonai žaidime: įjungti arba išjungti"},
    {"Esc", "išeiti iš žaidimo"},
    {"Alt+Enter", "visas ekranas arba langas"},
    {"F1", "ši pagalba: rodyti arba slėpti"},
    {"Pultelis", "kryžmė – rodyklės, A – pasirinkti, B – Esc"},
};

constexpr THelpRow kOptionsRows[] = {
    {"Rodyklės aukštyn, žemyn", "pereiti į kitą eilutę"},
    {"Rodyklės kairėn, dešinėn", "keisti eilutės reikšmę"},
    {"Enter arba tarpas", "pasirinkti arba perjungti, kaip pele"},
    {"Pelė", "spustelėti eilutę"},
    {"F", "fonai: įjungti arba išjungti"},
    {"Esc", "atgal į meniu"},
    {"Alt+Enter", "visas ekranas arba langas"},
    {"F1", "ši pagalba: rodyti arba slėpti"},
    {"Pultelis", "kryžmė – rodyklės, A – pasirinkti, B – atgal"},
};

constexpr THelpRow kInfoRows[] = {
    {"Enter, ` arba tarpas", "kitas puslapis"},
    {"Rodyklės kairėn, dešinėn", "ankstesnis arba kitas puslapis"},
    {"F", "fonai žaidime: įjungti arba išjungti"},
    {"Esc", "atgal į meniu"},
    {"Alt+Enter", "visas ekranas arba langas"},
    {"F1", "ši pagalba: rodyti arba slėpti"},
    {"Pultelis", "kryžmė – puslapiai, A – kitas, B – atgal"},
};

constexpr THelpRow kScoresRows[] = {
    {"Rodyklės aukštyn, žemyn", "pasirinkti žaidimą"},
    {"Enter arba tarpas", "žiūrėti žaidimo įrašą"},
    {"Esc", "atgal į meniu"},
    {"Alt+Enter", "visas ekranas arba langas"},
    {"F1", "ši pagalba: rodyti arba slėpti"},
    {"Pultelis", "kryžmė – pasirinkti, A – žiūrėti, B – atgal"},
};

constexpr THelpRow kPlayRows[] = {
    {"Rodyklės", "eiti ir lipti kopėčiomis"},
    {"Tarpas arba Z", "naudoti pasirinktą ginklą"},
    {"Enter arba `", "kitas ginklas"},
    {"M", "žemėlapis: nėra, 1, 2 ar 3 taškai blokui"},
    {"P", "pauzė"},
    {"F", "fonas: įjungti arba išjungti"},
    {"Backspace", "pasiduoti: kambarys iš naujo, gyvybe mažiau"},
    {"Esc", "išeiti į meniu (paklausiama)"},
    {"Alt+Enter", "visas ekranas arba langas"},
    {"F1", "ši pagalba; žaidimas tuo metu stovi"},
    {"Pultelis", "kryžmė, kairė svirtis – rodyklės, A – ginklas"},
    {"", "X – kitas ginklas, Y – pasiduoti, Start – pauzė"},
    {"", "B arba Back – Esc"},
};

// The editor's keys in one table.
constexpr THelpRow kEditorRows[] = {
    {"Rodyklės", "perkelti žymeklį"},
    {"Tarpas arba Z", "padėti įrankį po žymekliu"},
    {"Enter arba `", "kitas įrankis"},
    {"Shift+Enter", "ankstesnis įrankis"},
    {"Pelė, kairysis", "padėti įrankį spustelėtame langelyje"},
    {"Pelė, dešinysis", "išvalyti spustelėtą langelį"},
    {"G", "tinklelis"},
    {"O", "kambarių sąrašas: pasirinkti ir atidaryti"},
    {"S", "įrašyti ir toliau redaguoti"},
    {"T", "išbandyti kambarį (Esc – atgal)"},
    {"K", "patikrinti kambarį"},
    {"L", "parodyti kelią"},
    {"M", "žemėlapis"},
    {"Esc", "išeiti (paklausiama, ar įrašyti)"},
    {"Alt+Enter", "visas ekranas arba langas"},
    {"F1", "ši pagalba: rodyti arba slėpti"},
};

struct TScreenHelp {
  TScreen screen;
  const char* heading;
  std::span<const THelpRow> rows;
};

const TScreenHelp kScreenHelp[] = {
    {TScreen::Title, "Meniu mygtukai", kTitleRows},
    {TScreen::Play, "Žaidimo mygtukai", kPlayRows},
    {TScreen::Editor, "Redaktoriaus mygtukai", kEditorRows},
    {TScreen::Options, "Nustatymų mygtukai", kOptionsRows},
    {TScreen::Info, "Informacijos mygtukai", kInfoRows},
    {TScreen::Scores, "Rezultatų mygtukai", kScoresRows},
};

const TScreenHelp* HelpOf(TScreen screen) {
  for (const TScreenHelp& help : kScreenHelp)
    if (help.screen == screen) return &help;
  return nullptr;
}

constexpr TColor16 kPanel = Rgb(16, 18, 32);
constexpr TColor16 kPanelEdge = Rgb(230, 200, 80);
constexpr TColor16 kKeysColour = Rgb(255, 255, 160);
constexpr int32_t kLeft = 30, kRight = 770;
constexpr int32_t kKeysX = 50, kDoesX = 280;
constexpr int32_t kHeadingSize = 20, kRowSize = 14, kFooterSize = 12;
constexpr int32_t kRowHeight = 22;

}  // namespace

std::span<const THelpRow> HelpRows(TScreen screen) {
  const TScreenHelp* help = HelpOf(screen);
  return help ? help->rows : std::span<const THelpRow>{};
}

void DrawHelpPanel(TDrawList& list, TScreen screen) {
  const TScreenHelp* help = HelpOf(screen);
  if (!help) return;
  const int32_t rows = int32_t(help->rows.size());
  const int32_t height = 20 + 40 + rows * kRowHeight + 14 + 24;
  const int32_t top = (600 - height) / 2;
  list.Rectangle({kLeft, top, kRight, top + height}, kPanelEdge, kPanel);
  list.Text(kKeysX, top + 16, Tr(help->heading), kHeadingSize, kPanelEdge);
  int32_t y = top + 60;
  for (const THelpRow& row : help->rows) {
    if (row.keys[0] != '\0') list.Text(kKeysX, y, Tr(row.keys), kRowSize, kKeysColour);
    list.Text(kDoesX, y, Tr(row.does), kRowSize, colours::Silver);
    y += kRowHeight;
  }
  list.Text(kKeysX, y + 14, Tr("Bet kuris klavišas arba F1 – slėpti"), kFooterSize, colours::Grey);
}
