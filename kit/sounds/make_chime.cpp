// Writes the completion chime done.wav: two bell-like notes, 2 s, 22050 Hz,
// 16-bit mono PCM. The clip is our own: run this to make it again
// (cmake --build <dir> --target make_chime, then make_chime kit/sounds/done.wav).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 2.0;
constexpr double kPi = 3.14159265358979323846;

void put32(std::FILE* f, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xff), f);
}
void put16(std::FILE* f, std::uint16_t v) {
    std::fputc(v & 0xff, f);
    std::fputc(v >> 8, f);
}

// A struck bell: a few inharmonic partials, each dying away at its own rate.
double bell(double t, double freq) {
    if (t < 0) return 0;
    const double attack = std::min(1.0, t / 0.004);
    const double partials[][3] = {{1.0, 1.0, 2.2}, {2.76, 0.45, 4.0}, {5.40, 0.22, 6.5}, {0.5, 0.18, 1.6}};
    double s = 0;
    for (const auto& p : partials) s += p[1] * std::exp(-p[2] * t) * std::sin(2 * kPi * freq * p[0] * t);
    return attack * s;
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "done.wav";
    const int n = static_cast<int>(kRate * kSeconds);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double s = 0.55 * bell(t, 1318.5) + 0.55 * bell(t - 0.22, 1046.5);
        const double fade = t > kSeconds - 0.15 ? (kSeconds - t) / 0.15 : 1.0;  // no click at the end
        s *= 0.5 * fade;
        s = std::max(-1.0, std::min(1.0, s));
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(s * 32000));
    }
    std::FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::perror(path);
        return 1;
    }
    const std::uint32_t data = static_cast<std::uint32_t>(n) * 2;
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 36 + data);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, data);
    for (std::int16_t s : samples) put16(f, static_cast<std::uint16_t>(s));
    return std::fclose(f) == 0 ? 0 : 1;
}
