#pragma once

namespace sfxgen {

enum class Waveform { Sine, Square, Triangle, Saw };

} // namespace sfxgen
