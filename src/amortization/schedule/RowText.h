#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace quarvex::amortization {

// A text a schedule row keeps for its user and the engine never reads (a comment, a client
// reference, a user's initials): one pointer, none while the text is empty, so that the rows
// of a schedule, which rarely have one, stay small and copy in a few instructions.
class RowText {
public:
    RowText() = default;
    RowText(std::string_view text) { Assign(text); }
    RowText(const std::string& text) { Assign(text); }
    RowText(const char* text) { Assign(text); }
    RowText(const RowText& other)
        : text_(other.text_ == nullptr ? nullptr : std::make_unique<std::string>(*other.text_)) {}
    RowText(RowText&&) noexcept = default;
    RowText& operator=(const RowText& other) {
        if (this != &other) {
            Assign(other.Text());
        }
        return *this;
    }
    RowText& operator=(RowText&&) noexcept = default;
    ~RowText() = default;

    // The text; an empty one when there is none.
    const std::string& Text() const { return text_ == nullptr ? kNone : *text_; }
    operator const std::string&() const { return Text(); }
    bool empty() const { return text_ == nullptr; }

    friend bool operator==(const RowText& a, const RowText& b) { return a.Text() == b.Text(); }
    friend bool operator==(const RowText& a, std::string_view b) { return a.Text() == b; }
    friend bool operator==(const RowText& a, const std::string& b) { return a.Text() == b; }
    friend bool operator==(const RowText& a, const char* b) { return a.Text() == b; }

private:
    static const std::string kNone;

    void Assign(std::string_view text) {
        text_ = text.empty() ? nullptr : std::make_unique<std::string>(text);
    }

    std::unique_ptr<std::string> text_;
};

std::ostream& operator<<(std::ostream& out, const RowText& text);

} // namespace quarvex::amortization
