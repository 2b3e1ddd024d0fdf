#include "platform/assets/sound_data.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

/// The stream: the number of frames in four bytes, then for each block of frames, how its channels are paired (two
/// bits, with two channels) and for each channel its predictor (two bits), then for each part of the block the width
/// of its low bits (five bits) and the misses of its samples: so many zeros, a one, the low bits. A miss too large
/// for that is written as `escape` zeros and the whole of it. A part that the predictor foretells exactly, as in
/// silence, is `exactPart` in place of the width, and nothing more.
constexpr std::size_t blockFrames = 4096, partFrames = 256;
constexpr int escape = 20, escapedBits = 24, widestLowBits = 23, widthBits = 5;
constexpr std::uint32_t exactPart = 31;
constexpr int history = 3;

/// How the two channels of a block are carried: as they are, or one of them with their difference, or their mean
/// with it.
enum class Pairing { apart, leftAndSide, sideAndRight, midAndSide };

std::array<int, 2> paired(Pairing pairing, int left, int right) {
    switch (pairing) {
        case Pairing::apart: return {left, right};
        case Pairing::leftAndSide: return {left, left - right};
        case Pairing::sideAndRight: return {left - right, right};
        case Pairing::midAndSide: return {(left + right) >> 1, left - right};
    }
    return {left, right};
}

/// In 64 bits, which even damaged lanes cannot overflow.
std::array<std::int64_t, 2> unpaired(Pairing pairing, std::int64_t first, std::int64_t second) {
    switch (pairing) {
        case Pairing::apart: return {first, second};
        case Pairing::leftAndSide: return {first, first - second};
        case Pairing::sideAndRight: return {second + first, second};
        case Pairing::midAndSide: {
            const std::int64_t left = first + ((second + (second & 1)) >> 1);
            return {left, left - second};
        }
    }
    return {first, second};
}

std::uint32_t folded(int miss) {
    return miss >= 0 ? std::uint32_t(miss) << 1 : (std::uint32_t(-(miss + 1)) << 1) | 1;
}

int unfolded(std::uint32_t code) {
    return (code & 1) != 0 ? -int(code >> 1) - 1 : int(code >> 1);
}

class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    ~BitWriter() {
        if (count_ > 0) bytes_.push_back(std::uint8_t(held_ << (8 - count_)));
    }
    BitWriter(const BitWriter&) = delete;
    BitWriter& operator=(const BitWriter&) = delete;

    void put(std::uint32_t value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit) {
            held_ = (held_ << 1) | ((value >> bit) & 1);
            if (++count_ == 8) {
                bytes_.push_back(std::uint8_t(held_));
                held_ = count_ = 0;
            }
        }
    }
    void zeros(int count) {
        for (; count > 0; count -= std::min(count, 24)) put(0, std::min(count, 24));
    }

private:
    std::vector<std::uint8_t>& bytes_;
    std::uint32_t held_ = 0;
    int count_ = 0;
};

class BitReader {
public:
    BitReader(const std::uint8_t* first, const std::uint8_t* last) : at_(first), end_(last) {}

    std::uint32_t take(int bits) {
        fill();
        return takeHeld(bits);
    }
    /// Whether no more bits were read than there are.
    bool inBounds() const { return padding_ * 8 <= held_; }

    /// A miss with `bits` low bits, from one filling of the window, which holds enough for the widest.
    std::uint32_t code(int bits) {
        fill();
        const int high = std::min(std::countl_zero(window_), escape);
        if (high == escape) {
            drop(escape);
            return takeHeld(escapedBits);
        }
        drop(high + 1);
        return (std::uint32_t(high) << bits) | takeHeld(bits);
    }

private:
    std::uint32_t takeHeld(int bits) {
        if (bits == 0) return 0;
        const auto value = std::uint32_t(window_ >> (64 - bits));
        drop(bits);
        return value;
    }
    void fill() {
        if (held_ > 56) return;
        if (end_ - at_ >= 8) {
            // The bits past those held are read again by the next filling, so it does not matter what they are.
            std::uint64_t next = 0;
            std::memcpy(&next, at_, sizeof next);
            window_ |= __builtin_bswap64(next) >> held_;
            const int bytes = (63 - held_) / 8;
            at_ += bytes;
            held_ += 8 * bytes;
            return;
        }
        for (; held_ <= 56; held_ += 8) {
            std::uint8_t byte = 0;
            at_ < end_ ? byte = *at_++ : ++padding_;
            window_ |= std::uint64_t(byte) << (56 - held_);
        }
    }
    void drop(int bits) {
        window_ <<= bits;
        held_ -= bits;
    }

    const std::uint8_t* at_;
    const std::uint8_t* end_;
    std::uint64_t window_ = 0;
    int held_ = 0, padding_ = 0;
};

/// One channel of a block as it is carried, after the last samples of the block before.
struct Lane {
    std::array<int, history + blockFrames> values{};
    std::size_t size = 0;

    int* samples() { return values.data() + history; }
};

/// The guess for a sample from the three before it: nothing, the last, a line, a curve.
int predictedAt(const Lane& lane, std::size_t i, int order) {
    const int* at = lane.values.data() + history + i;
    switch (order) {
        case 1: return at[-1];
        case 2: return 2 * at[-1] - at[-2];
        case 3: return 3 * at[-1] - 3 * at[-2] + at[-3];
        default: return 0;
    }
}

long long costOf(const Lane& lane, int order) {
    long long cost = 0;
    for (std::size_t i = 0; i < lane.size; ++i) {
        cost += std::abs(lane.values[history + i] - predictedAt(lane, i, order));
    }
    return cost;
}

int bestOrder(const Lane& lane, long long& cost) {
    int best = 0;
    cost = costOf(lane, 0);
    for (int order = 1; order <= history; ++order) {
        const long long tried = costOf(lane, order);
        if (tried < cost) cost = tried, best = order;
    }
    return best;
}

int lowBitsFor(const std::uint32_t* codes, std::size_t count) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += codes[i];
    const int guess = std::max(int(std::bit_width(sum / count)) - 1, 0);
    int best = 0;
    std::uint64_t fewest = ~std::uint64_t(0);
    for (int bits = std::max(guess - 1, 0); bits <= std::min(guess + 2, widestLowBits); ++bits) {
        std::uint64_t used = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t high = codes[i] >> bits;
            used += high < escape ? high + 1 + std::uint32_t(bits) : escape + escapedBits;
        }
        if (used < fewest) fewest = used, best = bits;
    }
    return best;
}

void writeLane(BitWriter& out, const Lane& lane, int order) {
    out.put(std::uint32_t(order), 2);
    std::array<std::uint32_t, partFrames> codes;
    for (std::size_t start = 0; start < lane.size; start += partFrames) {
        const std::size_t count = std::min(partFrames, lane.size - start);
        for (std::size_t i = 0; i < count; ++i) {
            codes[i] = folded(lane.values[history + start + i] - predictedAt(lane, start + i, order));
        }
        if (std::all_of(codes.begin(), codes.begin() + std::ptrdiff_t(count),
                        [](std::uint32_t code) { return code == 0; })) {
            out.put(exactPart, widthBits);
            continue;
        }
        const int bits = lowBitsFor(codes.data(), count);
        out.put(std::uint32_t(bits), widthBits);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t high = codes[i] >> bits;
            if (high < escape) {
                out.zeros(int(high));
                out.put(1, 1);
                out.put(codes[i] & ((1u << bits) - 1), bits);
            } else {
                out.zeros(escape);
                out.put(codes[i], escapedBits);
            }
        }
    }
}

/// Sums wrap round rather than overflow, so damaged bytes give wrong samples, which the caller refuses, and nothing
/// worse.
template <int order>
int wrappedGuess(const int* at) {
    const auto last = std::uint32_t(at[-1]), before = std::uint32_t(at[-2]), earlier = std::uint32_t(at[-3]);
    if constexpr (order == 1) return int(last);
    if constexpr (order == 2) return int(2 * last - before);
    if constexpr (order == 3) return int(3 * last - 3 * before + earlier);
    return 0;
}

template <int order>
void readLane(BitReader& in, Lane& lane) {
    int* samples = lane.samples();
    for (std::size_t start = 0; start < lane.size; start += partFrames) {
        const std::size_t count = std::min(partFrames, lane.size - start);
        const std::uint32_t width = in.take(widthBits);
        if (width == exactPart) {
            for (std::size_t i = start; i < start + count; ++i) samples[i] = wrappedGuess<order>(samples + i);
            continue;
        }
        const int bits = int(width);
        if (bits > widestLowBits) throw std::out_of_range("a sound's samples are damaged");
        for (std::size_t i = start; i < start + count; ++i) {
            samples[i] = int(std::uint32_t(wrappedGuess<order>(samples + i)) + std::uint32_t(unfolded(in.code(bits))));
        }
    }
}

void readLane(BitReader& in, Lane& lane) {
    switch (in.take(2)) {
        case 0: return readLane<0>(in, lane);
        case 1: return readLane<1>(in, lane);
        case 2: return readLane<2>(in, lane);
        default: return readLane<3>(in, lane);
    }
}

/// Fills the lanes of the block that starts at `first` from the samples, the frames before it included.
void splitBlock(const std::int16_t* samples, std::size_t first, std::size_t size, int channels, Pairing pairing,
                std::array<Lane, 2>& lanes, bool historyOnly = false) {
    const auto frame = [&](std::ptrdiff_t at) {
        if (at < 0) return std::array<int, 2>{0, 0};
        const std::int16_t* start = samples + std::size_t(at) * std::size_t(channels);
        return channels == 1 ? std::array<int, 2>{start[0], 0} : paired(pairing, start[0], start[1]);
    };
    for (std::ptrdiff_t i = -history; i < std::ptrdiff_t(historyOnly ? 0 : size); ++i) {
        const auto values = frame(std::ptrdiff_t(first) + i);
        for (int channel = 0; channel < channels; ++channel)
            lanes[channel].values[std::size_t(i + history)] = values[channel];
    }
    for (Lane& lane : lanes) lane.size = size;
}

}  // namespace

std::vector<std::uint8_t> packedSamples(const std::vector<std::int16_t>& samples, int channels) {
    const std::size_t frames = samples.size() / std::size_t(channels);
    std::vector<std::uint8_t> packed;
    packed.reserve(samples.size());
    for (int byte = 0; byte < 4; ++byte) packed.push_back(std::uint8_t(frames >> (8 * byte)));
    BitWriter out(packed);
    std::array<Lane, 2> lanes, tried;
    for (std::size_t first = 0; first < frames; first += blockFrames) {
        const std::size_t size = std::min(blockFrames, frames - first);
        Pairing pairing = Pairing::apart;
        std::array<int, 2> orders{};
        if (channels == 1) {
            splitBlock(samples.data(), first, size, 1, pairing, lanes);
            long long cost = 0;
            orders[0] = bestOrder(lanes[0], cost);
        } else {
            long long fewest = -1;
            for (const Pairing candidate :
                 {Pairing::apart, Pairing::leftAndSide, Pairing::sideAndRight, Pairing::midAndSide}) {
                splitBlock(samples.data(), first, size, 2, candidate, tried);
                long long one = 0, other = 0;
                const std::array<int, 2> found{bestOrder(tried[0], one), bestOrder(tried[1], other)};
                if (fewest < 0 || one + other < fewest) {
                    fewest = one + other, pairing = candidate, orders = found, lanes = tried;
                }
            }
            out.put(std::uint32_t(pairing), 2);
        }
        for (int channel = 0; channel < channels; ++channel) writeLane(out, lanes[channel], orders[channel]);
    }
    return packed;
}

std::size_t packedFrames(const std::vector<std::uint8_t>& packed) {
    if (packed.size() < 4) throw std::out_of_range("a sound's samples are missing");
    std::size_t frames = 0;
    for (int byte = 0; byte < 4; ++byte) frames |= std::size_t(packed[std::size_t(byte)]) << (8 * byte);
    // No part of a block takes less than its width, so a count past that is damage, not a sound.
    if (frames > (8 * packed.size() / widthBits + 1) * partFrames)
        throw std::out_of_range("a sound's length is damaged");
    return frames;
}

std::vector<std::int16_t> unpackedSamples(const std::vector<std::uint8_t>& packed, int channels) {
    const std::size_t frames = packedFrames(packed);
    std::vector<std::int16_t> samples(frames * std::size_t(channels));
    BitReader in(packed.data() + 4, packed.data() + packed.size());
    std::array<Lane, 2> lanes;
    for (std::size_t first = 0; first < frames; first += blockFrames) {
        const std::size_t size = std::min(blockFrames, frames - first);
        const auto pairing = channels == 1 ? Pairing::apart : Pairing(in.take(2));
        splitBlock(samples.data(), first, size, channels, pairing, lanes, true);
        for (int channel = 0; channel < channels; ++channel) readLane(in, lanes[channel]);
        const int* one = lanes[0].samples();
        const int* other = lanes[1].samples();
        std::int16_t* out = samples.data() + first * std::size_t(channels);
        bool fits = true;
        const auto put = [&](std::int64_t value) {
            fits &= value >= -32768 && value <= 32767;
            *out++ = std::int16_t(value);
        };
        if (channels == 1) {
            for (std::size_t i = 0; i < size; ++i) put(one[i]);
        } else {
            for (std::size_t i = 0; i < size; ++i) {
                const auto [left, right] = unpaired(pairing, one[i], other[i]);
                put(left);
                put(right);
            }
        }
        if (!fits) throw std::out_of_range("a sound's samples are damaged");
    }
    if (!in.inBounds()) throw std::out_of_range("a sound's samples end early");
    return samples;
}

}  // namespace platform
