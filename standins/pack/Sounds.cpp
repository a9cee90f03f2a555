/*
 * Turns a short string of notes into the bytes of a WAV file. ParseNotes makes MIDI pitches, Play
 * mixes each into a shared buffer of samples, and EncodeWav writes that buffer out. Music goes
 * through PlayChord, which calls Play ten times for one chord. CheckSound has to pass before
 * Synthesise runs, because Synthesise looks up the voice and sizes the buffer without checks of
 * its own.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "Util.h"

namespace pack {
namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;
constexpr int kOctave = 12;

struct Voice {
  double attack, length;  // Seconds.
  std::vector<double> harmonics;
  double noise = 0;
  double drop = 0;  // The share of its pitch that a note loses.
};

const std::map<std::string, Voice> kVoices{
    {"bell", {0.003, 0.7, {1, 0, 0.3, 0, 0.12}}},
    {"pluck", {0.002, 0.22, {1, 0.5, 0.25, 0.1}}},
    {"horn", {0.05, 0.8, {0.7, 0.5, 0.35, 0.2, 0.1}}},
    {"thud", {0.002, 0.28, {1, 0.3}, 1.5, 0.5}},
    {"whoosh", {0.14, 0.45, {0.08}, 3, -0.8}},
    {"music", {0.01, 1.4, {1, 0.35, 0.1}}},
};

struct Note {
  int pitch;  // MIDI.
  bool minor;
};

// "C5", "F#3" or "Bb4"; as a chord, "C" or "Am".
std::vector<Note> ParseNotes(const std::string& notes) {
  // The place of a letter in this string is its semitone above C, and the blanks stand for the
  // black keys: E is 4, F is 5, A is 9.
  constexpr std::string_view kScale = "C D EF G A B";
  std::vector<Note> parsed;
  for (const std::string& name : Split(notes, ' ')) {
    if (name.empty()) continue;
    if (kScale.find(name[0]) == kScale.npos ||
        name.find_first_not_of("#bm012345678", 1) != name.npos) {
      throw std::runtime_error("bad note \"" + name + "\"");
    }
    // Without a digit the octave is 3, so "Am" is 4 * 12 + 9 = 57 and minor, while "A4" is 69.
    const int octave = std::isdigit(name.back()) ? name.back() - '0' : 3;
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const int degree = static_cast<int>(kScale.find(name[0]));
    parsed.push_back({(octave + 1) * kOctave + degree + accidental, name.ends_with('m')});
  }
  return parsed;
}

// A note that runs past the end comes round to the start, which is what makes music loop.
void Play(std::vector<double>& samples, const Voice& voice, int pitch, double start, double gain) {
  const double frequency = 440 * std::exp2((pitch - 69.0) / kOctave);
  std::minstd_rand random(pitch);
  double phase = 0, noise = 0;
  for (int i = 0; i < voice.length * kRate; ++i) {
    const double time = 1.0 * i / kRate, along = time / voice.length;
    // The phase is summed step by step so that a sliding pitch makes no jumps. A drop of 0.5 ends
    // at half the frequency, and one of -0.8 ends at 1.8 times it.
    phase += kTau * frequency * (1 - voice.drop * along) / kRate;
    // Moving only a fifth of the way to each new random value takes the hiss off the noise. The
    // seed is the pitch, so a note sounds the same in every build.
    noise = std::lerp(noise, random() % 2001 / 1000.0 - 1, 0.2);
    double value = noise * voice.noise;
    for (size_t n = 0; n < voice.harmonics.size(); ++n) {
      value += voice.harmonics[n] * std::sin(phase * (n + 1));
    }
    const double envelope = std::min(time / voice.attack, 1.0) * std::pow(1 - along, 3);
    samples[(static_cast<size_t>(start * kRate) + i) % samples.size()] += value * envelope * gain;
  }
}

// Each chord is a held bass and fifth under a broken chord.
void PlayChord(std::vector<double>& samples, Note chord, double start, double length) {
  // The held notes last 1.8 times the chord, so they fade out under the next one.
  const Voice held{length / 3, length * 1.8, {1, 0.3}};
  Play(samples, held, chord.pitch - kOctave, start, 0.16);
  Play(samples, held, chord.pitch + 7, start, 0.07);
  const int third = chord.minor ? 3 : 4;
  const int pattern[] = {0, 7, kOctave, kOctave + third, kOctave + 7, kOctave + third, kOctave, 7};
  for (const int interval : pattern) {
    Play(samples, kVoices.at("music"), chord.pitch + interval, start, 0.06);
    start += length / std::size(pattern);
  }
}

std::string EncodeWav(const std::vector<double>& samples) {
  const size_t data_size = samples.size() * sizeof(int16_t);
  std::string wav = "RIFF";
  // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data chunk's head make 36.
  Append<uint32_t>(wav, 36 + data_size);
  wav += "WAVEfmt ";
  Append<uint32_t>(wav, 16);
  Append<uint16_t>(wav, 1);  // PCM
  Append<uint16_t>(wav, 1);  // Channels
  Append<uint32_t>(wav, kRate);
  Append<uint32_t>(wav, kRate * sizeof(int16_t));
  Append<uint16_t>(wav, sizeof(int16_t));
  Append<uint16_t>(wav, 16);
  wav += "data";
  Append<uint32_t>(wav, data_size);
  // Overlapping notes can add up to more than 1; tanh bends them below it, so the 16-bit value
  // cannot overflow.
  for (const double sample : samples) Append<int16_t>(wav, std::tanh(sample) * INT16_MAX);
  return wav;
}

}  // namespace

void CheckSound(const Sound& sound) {
  if (!kVoices.contains(sound.voice)) throw std::runtime_error("unknown voice " + sound.voice);
  if (ParseNotes(sound.notes).empty()) throw std::runtime_error("a sound needs a note");
  if (sound.step < 0.001 || sound.step > 10) throw std::runtime_error("a step is 0.001 to 10 s");
}

std::string Synthesise(const Sound& sound) {
  const std::vector<Note> notes = ParseNotes(sound.notes);
  const Voice& voice = kVoices.at(sound.voice);
  const bool music = sound.voice == "music";
  // Music is exactly its chords long, so its tails wrap to the start. An effect gets room for its
  // last note to die away: two bell notes 0.1 s apart take 0.2 + 0.7 = 0.9 s.
  const double length = notes.size() * sound.step + (music ? 0 : voice.length);
  std::vector<double> samples(static_cast<size_t>(length * kRate));
  for (size_t i = 0; i < notes.size(); ++i) {
    if (music) {
      PlayChord(samples, notes[i], i * sound.step, sound.step);
    } else {
      Play(samples, voice, notes[i].pitch, i * sound.step, 0.3);
    }
  }
  return EncodeWav(samples);
}

}  // namespace pack
