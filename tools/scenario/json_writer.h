#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vornell::scenario {

// Appends compact JSON to a string, keys in the order written.
class JsonWriter {
  public:
    std::string& text() { return out_; }

    void beginObject() {
        separate();
        out_ += '{';
        first_ = true;
    }
    void endObject() {
        out_ += '}';
        first_ = false;
    }
    void beginArray() {
        separate();
        out_ += '[';
        first_ = true;
    }
    void endArray() {
        out_ += ']';
        first_ = false;
    }

    void key(std::string_view k) {
        separate();
        string(k);
        out_ += ':';
        first_ = true;  // the value that follows takes no comma
    }

    void value(long long v) {
        separate();
        out_ += std::to_string(v);
    }
    void value(double v) {
        separate();
        std::array<char, 32> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
        out_.append(buffer.data(), result.ptr);
    }
    void value(bool v) {
        separate();
        out_ += v ? "true" : "false";
    }
    void value(std::string_view v) {
        separate();
        string(v);
    }

  private:
    void separate() {
        if (!first_) {
            out_ += ',';
        }
        first_ = false;
    }

    void string(std::string_view v) {
        out_ += '"';
        for (const char c : v) {
            switch (c) {
                case '"':
                    out_ += "\\\"";
                    break;
                case '\\':
                    out_ += "\\\\";
                    break;
                case '\n':
                    out_ += "\\n";
                    break;
                case '\r':
                    out_ += "\\r";
                    break;
                case '\t':
                    out_ += "\\t";
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        static constexpr char kHex[] = "0123456789abcdef";
                        out_ += "\\u00";
                        out_ += kHex[(c >> 4) & 0xf];
                        out_ += kHex[c & 0xf];
                    } else {
                        out_ += c;
                    }
            }
        }
        out_ += '"';
    }

    std::string out_;
    bool first_ = true;
};

}  // namespace vornell::scenario
