// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_audio.h"

#include <emscripten/emscripten.h>

#include "platform/errors.h"
#include "platform/media_player.h"
#include "platform/text_file.h"

EM_JS(int, web_audio_open, (), { return Module.pelnorat.audio.open() ? 1 : 0; });
// HEAP16 is indexed in 16-bit samples, so the byte address is halved; the view covers frames *
// channels interleaved samples of the program's memory.
EM_JS(void, web_sound_load, (int index, const int16_t* samples, int frames, int channels, int rate), {
  Module.pelnorat.audio.loadSound(index, HEAP16.subarray(samples >> 1, (samples >> 1) + frames * channels),
                                  frames, channels, rate);
});
EM_JS(void, web_sound_play, (int index), { Module.pelnorat.audio.playSound(index); });
// The page is handed the track's length in seconds, a fraction where the milliseconds are not
// whole.
EM_JS(int, web_music_open, (const char* url, int lengthMs), {
  return Module.pelnorat.audio.openMusic(UTF8ToString(url), lengthMs / 1000) ? 1 : 0;
});
EM_JS(void, web_music_play, (), { Module.pelnorat.audio.playMusic(); });
EM_JS(void, web_music_stop, (), { Module.pelnorat.audio.stopMusic(); });

// "/game/Music/Game1.mid" gives "Game1.mid" after the last slash, then "Game1" without its
// extension, then "Music/Game1.ogg". A path with no slash or no dot keeps that part whole.
std::string RenderedTrack(const std::string& midiPath) {
  const size_t slash = midiPath.find_last_of('/');
  std::string name = slash == std::string::npos ? midiPath : midiPath.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  return "Music/" + name + ".ogg";
}

// Every other call does nothing until the page's audio has opened.
bool TWebAudio::Open() {
  open_ = web_audio_open() != 0;
  return open_;
}

void TWebAudio::LoadSounds(const std::vector<TWave>& waves) {
  if (!open_) return;
  for (size_t i = 0; i < waves.size(); ++i) {
    const TWave& wave = waves[i];
    // A wave skipped here keeps its index, so PlaySound's numbers still match the positions in
    // `waves`.
    if (wave.channels < 1 || wave.channels > 8 || wave.sampleRate == 0) continue;
    // Integer division drops a trailing partial frame; a wave shorter than one frame is skipped.
    const size_t frames = wave.samples.size() / wave.channels;
    if (frames == 0) continue;
    web_sound_load(int(i), wave.samples.data(), int(frames), wave.channels, int(wave.sampleRate));
  }
}

void TWebAudio::PlaySound(int32_t index) {
  if (open_) web_sound_play(index);
}

void TWebAudio::MusicOpen(const std::string& path) {
  if (!open_) return;
  const std::string url = RenderedTrack(path);
  // The rendering goes on past the track's end while its last notes fade:
  // it loops at the track's own length.
  const int32_t length = MidiLengthMs(ReadFileBytes(path), path);
  // The page returns 0 when it cannot open the rendered file.
  if (!web_music_open(url.c_str(), length))
    throw EInOutError("The music file \"" + path + "\" cannot be played: no rendering " + url + " was built.");
}

void TWebAudio::MusicPlay() {
  if (open_) web_music_play();
}

// False while the audio is not open.
bool TWebAudio::MusicRepeat() {
  if (!open_) return false;
  // The track loops by itself, to the sample.
  return true;
}

void TWebAudio::MusicStop() {
  if (open_) web_music_stop();
}
