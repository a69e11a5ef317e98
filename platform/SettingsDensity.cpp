// DensityFromSettings: the Xft/DPI of the desktop's XSETTINGS, read from
// the bytes of the settings manager's _XSETTINGS_SETTINGS property.
#include "Scale.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Reads the settings' numbers in their byte order, never past the end.
class TSettingsReader {
public:
    TSettingsReader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    bool Skip(std::size_t count) {
        // at_ never exceeds size_, so the subtraction cannot wrap, while at_ + count might. On
        // failure the position stays where it was.
        if (count > size_ - at_) return false;
        at_ += count;
        return true;
    }
    bool Card8(std::uint32_t& value) { return Number(1, value); }
    bool Card16(std::uint32_t& value) { return Number(2, value); }
    bool Card32(std::uint32_t& value) { return Number(4, value); }
    // The next COUNT bytes, or none.
    const unsigned char* Bytes(std::size_t count) {
        const unsigned char* start = data_ + at_;
        return Skip(count) ? start : nullptr;
    }
    void SetBigEndian(bool big) { big_ = big; }

private:
    // Builds the value from its most significant byte down: the bytes 01 02 give 0x0102 in
    // big-endian order and 0x0201 otherwise. VALUE is left alone when too few bytes remain.
    bool Number(std::size_t bytes, std::uint32_t& value) {
        const unsigned char* at = Bytes(bytes);
        if (!at) return false;
        value = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            value |= std::uint32_t{at[big_ ? i : bytes - 1 - i]} << (8 * (bytes - 1 - i));
        return true;
    }

    const unsigned char* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool big_ = false;
};

// Rounds up to a multiple of 4, the alignment of names and strings in the data: 7 gives 8, and 8
// stays 8.
constexpr std::size_t Padded(std::size_t length) {
    return (length + 3) & ~std::size_t{3};
}

} // namespace

std::optional<int> DensityFromSettings(const unsigned char* data, std::size_t size) {
    if (!data) return std::nullopt;
    TSettingsReader reader(data, size);
    std::uint32_t order = 0, count = 0, ignored = 0;
    // The byte order is a single byte, so it can be read before the order is known. It must be set
    // before the first wider number.
    if (!reader.Card8(order) || order > 1 || !reader.Skip(3)) return std::nullopt;
    reader.SetBigEndian(order == 1);
    if (!reader.Card32(ignored) || !reader.Card32(count)) return std::nullopt;
    enum : std::uint32_t { kInteger = 0, kString = 1, kColor = 2 };
    static constexpr char kName[] = "Xft/DPI";
    // COUNT comes from the data and is not checked beforehand: if it is too large, a read past the
    // end fails and gives none.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t type = 0, nameLength = 0, length = 0;
        if (!reader.Card8(type) || !reader.Skip(1) || !reader.Card16(nameLength))
            return std::nullopt;
        const unsigned char* name = reader.Bytes(nameLength);
        if (!name || !reader.Skip(Padded(nameLength) - nameLength) || !reader.Card32(ignored))
            return std::nullopt;
        // The name has no terminating zero in the data. Comparing the lengths first keeps memcmp
        // within its bytes.
        const bool wanted =
            nameLength == sizeof kName - 1 && std::memcmp(name, kName, nameLength) == 0;
        switch (type) {
        case kInteger: {
            std::uint32_t value = 0;
            // The value is read even for an unwanted setting, so that the reader stands at the
            // next one.
            if (!reader.Card32(value)) return std::nullopt;
            if (!wanted) break;
            // 1024ths of a dot per inch; -1 (or any other below 1) is the
            // desktop's default, which is no density of its own.
            const auto dpi = static_cast<std::int32_t>(value);
            if (dpi <= 0) return std::nullopt;
            // For example, 98304 gives 96, and 100000 (about 97.66) gives 98. The range 48 ... 480
            // is not applied here.
            return static_cast<int>(std::lround(dpi / 1024.0));
        }
        case kString:
            if (!reader.Card32(length) || !reader.Skip(Padded(length))) return std::nullopt;
            break;
        case kColor:
            // A colour is four 16-bit channels, 8 bytes in all.
            if (!reader.Skip(8)) return std::nullopt;
            break;
        default:
            // The size of an unknown type's value is not known, so nothing after it could be
            // found.
            return std::nullopt;
        }
    }
    return std::nullopt;
}
