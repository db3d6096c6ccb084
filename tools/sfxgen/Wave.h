#pragma once

#include <cstddef>
#include <vector>

namespace sfxgen {

// A mono buffer of float samples in [-1, 1] at a fixed sample rate.
class Wave {
public:
    Wave(int sampleRate, std::size_t frames);
    static Wave ofSeconds(int sampleRate, float seconds);

    int sampleRate() const { return rate_; }
    std::size_t size() const { return data_.size(); }
    float seconds() const { return static_cast<float>(data_.size()) / static_cast<float>(rate_); }
    float operator[](std::size_t i) const { return data_[i]; }
    const std::vector<float>& samples() const { return data_; }

    // Adds to one sample; indices past the end are dropped.
    void add(std::size_t index, float value);
    // Adds to one sample modulo the length, so tails of a looping track reappear at its start.
    void addWrapped(std::size_t index, float value);
    float peak() const;
    void normalize(float targetPeak);

private:
    int rate_;
    std::vector<float> data_;
};

} // namespace sfxgen
