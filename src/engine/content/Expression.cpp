/*
 * Fills in the `$` parts of a text: `$$` is a dollar sign, `$name` a value from the scope and
 * `$(...)` an expression. `Substitute` copies plain text and hands each bracketed part to an
 * `Evaluator`, which works on the same view and takes off what it reads, so copying resumes right
 * after the closing bracket. Values stay text until a number is asked for. Names are searched from
 * the inner scope outward, and mistakes are thrown as `BadValue` for the caller to locate.
 */
#include "engine/content/Expression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "engine/content/ContentError.h"
#include "engine/object/Math.h"
#include "engine/object/Numbers.h"
#include "engine/object/Rng.h"
#include "engine/object/Strings.h"

namespace qa {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_';
}

template <class Predicate>
std::string_view TakeWhile(std::string_view& text, Predicate belongs) {
    const std::string_view taken = text.substr(0, std::find_if_not(text.begin(), text.end(), belongs) - text.begin());
    text.remove_prefix(taken.size());
    return taken;
}

/// A number, or a text that is read as a number when one is needed.
class Value {
public:
    // This and the next constructor are implicit so that the evaluator's methods can return plain
    // numbers and truths.
    Value(double number) : _number(number) {}
    Value(bool truth) : _number(truth ? 1 : 0) {}
    explicit Value(std::string_view text) : _number(ParseDouble(text)), _text(text) {}

    double Number() const {
        if (!_number) {
            throw BadValue(fmt::format("\"{}\" is not a number", _text));
        }
        return *_number;
    }

    std::string Text() const {
        // A value made from text keeps its spelling: $('1.50') gives 1.50, but $(1.50) gives 1.5.
        if (!_number || !_text.empty()) {
            return _text;
        }
        if (!std::isfinite(*_number)) {
            throw BadValue("the expression has no finite value");
        }
        // Rounding hides the noise of binary fractions; adding zero turns -0 into 0.
        constexpr double Precision = 1e6;
        return fmt::format("{:.15g}", std::round(*_number * Precision) / Precision + 0.0);
    }

    // Text that reads as a number is judged by its value, so '0.0' is false here although `IsTrue`
    // alone would call it true.
    bool Truth() const { return _number ? *_number != 0 : IsTrue(_text); }

    bool Equals(const Value& other) const {
        // Two numbers are equal by value, so '1.0' equals 1. If either side is no number, the
        // texts are compared.
        return _number && other._number ? *_number == *other._number : Text() == other.Text();
    }

private:
    std::optional<double> _number;
    std::string _text;
};

double FixedRandom(double seed) {
    // Seeds are told apart by thousandths: 0.5 and 0.5004 both seed the generator with 500.
    return Rng(static_cast<std::uint64_t>(ToInt64(std::round(seed * 1000)))).Unit();
}

Value CallFunction(std::string_view name, const std::vector<Value>& arguments) {
    using Unary = double (*)(double);
    // The angles of sin and cos are in degrees.
    static constexpr std::array<std::pair<std::string_view, Unary>, 6> UnaryFunctions{{
        {"sin", [](double x) { return std::sin(glm::radians(x)); }},
        {"cos", [](double x) { return std::cos(glm::radians(x)); }},
        {"abs", [](double x) { return std::abs(x); }},
        {"floor", [](double x) { return std::floor(x); }},
        {"sqrt", [](double x) { return std::sqrt(x); }},
        {"rand", FixedRandom},
    }};
    for (const auto& [functionName, function] : UnaryFunctions) {
        if (name == functionName && arguments.size() == 1) {
            return function(arguments[0].Number());
        }
    }
    if (name == "min" && arguments.size() == 2) {
        return std::min(arguments[0].Number(), arguments[1].Number());
    }
    if (name == "max" && arguments.size() == 2) {
        return std::max(arguments[0].Number(), arguments[1].Number());
    }
    if (name == "pick" && arguments.size() >= 2) {
        const int choices = static_cast<int>(arguments.size()) - 1;
        // The second modulo brings negative numbers into range: with 3 choices, -1 gives (-1 + 3)
        // % 3 = 2, the last choice. Counting wraps round in both directions.
        return arguments[1 + (FloorToInt(arguments[0].Number()) % choices + choices) % choices];
    }
    throw BadValue(fmt::format("there is no function {} of {} arguments", name, arguments.size()));
}

/// Works an expression out as it reads it; each method reads one level of precedence, loosest first.
class Evaluator {
public:
    /// Reads from the front of `text`, and takes what it has read off it.
    Evaluator(std::string_view& text, const NameScope& scope) : _text(text), _scope(scope) {}

    // Also the entry for `Substitute`, which calls it at an opening bracket; it then stops right
    // after the matching one and leaves the rest of the text alone.
    Value Term() {
        if (Accept("-")) {
            return -Term().Number();
        }
        if (Accept("(")) {
            Value value = Choice();
            Expect(")");
            return value;
        }
        if (Accept("'")) {
            const std::string_view literal = TakeWhile(_text, [](char c) { return c != '\''; });
            Expect("'");
            return Value(literal);
        }
        if (!_text.empty() && (IsDigit(_text[0]) || _text[0] == '.')) {
            return Value(TakeWhile(_text, [](char c) { return IsDigit(c) || c == '.'; })).Number();
        }
        return NameOrCall();
    }

private:
    Value NameOrCall() {
        // Inside an expression the dollar sign before a name is optional.
        Accept("$");
        const std::string_view name = TakeWhile(_text, IsNameLetter);
        if (name.empty()) {
            throw BadValue(fmt::format("a value is missing before \"{}\"", _text));
        }
        if (!Accept("(")) {
            // The value of a name is taken as text and not read as an expression, so a value of
            // "2+3" is not added up.
            return Value(std::string_view(_scope.ValueOf(name)));
        }
        // The first argument is read before any closing bracket is looked for, so a call needs at
        // least one.
        std::vector<Value> arguments{Choice()};
        while (Accept(",")) {
            arguments.push_back(Choice());
        }
        Expect(")");
        return CallFunction(name, arguments);
    }

    Value Choice() {
        Value condition = Either();
        if (!Accept("?")) {
            return condition;
        }
        // Both branches are worked out, because evaluating is the only way to move past their
        // text. A mistake in the branch that is not chosen therefore still throws.
        const Value whenTrue = Choice();
        Expect(":");
        const Value whenFalse = Choice();
        return condition.Truth() ? whenTrue : whenFalse;
    }

    Value Either() {
        Value value = Both();
        while (Accept("or")) {
            // The right side stands first so that it is read in any case. The other way round, a
            // true left side would skip it and leave its text behind. `Both` does the same for
            // "and".
            value = Both().Truth() || value.Truth();
        }
        return value;
    }

    Value Both() {
        Value value = Negation();
        while (Accept("and")) {
            value = Negation().Truth() && value.Truth();
        }
        return value;
    }

    // "not" binds more loosely than a comparison: "not a == b" negates the whole of "a == b".
    Value Negation() { return Accept("not") ? Value(!Negation().Truth()) : Comparison(); }

    Value Comparison() {
        Value left = Sum();
        if (Accept("==")) {
            return left.Equals(Sum());
        }
        if (Accept("!=")) {
            return !left.Equals(Sum());
        }
        if (Accept("<")) {
            return Accept("=") ? left.Number() <= Sum().Number() : left.Number() < Sum().Number();
        }
        if (Accept(">")) {
            return Accept("=") ? left.Number() >= Sum().Number() : left.Number() > Sum().Number();
        }
        return left;
    }

    Value Sum() {
        Value value = Product();
        // Looping instead of recursing groups from the left: 10 - 4 - 3 is 3, not 9.
        while (true) {
            if (Accept("+")) {
                value = value.Number() + Product().Number();
            } else if (Accept("-")) {
                value = value.Number() - Product().Number();
            } else {
                return value;
            }
        }
    }

    Value Product() {
        Value value = Term();
        while (true) {
            if (Accept("*")) {
                value = value.Number() * Term().Number();
            } else if (Accept("/")) {
                // Division by zero does not throw here; if the infinity is the final result,
                // `Text` refuses it.
                value = value.Number() / Term().Number();
            } else if (Accept("%")) {
                // The result has the sign of the left side, so -1 % 3 is -1, unlike the wrapping
                // index of `pick`.
                value = std::fmod(value.Number(), Term().Number());
            } else {
                return value;
            }
        }
    }

    bool Accept(std::string_view token) {
        TakeWhile(_text, [](char c) { return c == ' '; });
        // A word must not run on into a longer name, so "or" is not accepted at the front of
        // "orange". Leading spaces are taken off even when the token is refused.
        const bool runsOn = IsNameLetter(token[0]) && _text.size() > token.size() && IsNameLetter(_text[token.size()]);
        if (!_text.starts_with(token) || runsOn) {
            return false;
        }
        _text.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) {
            throw BadValue(fmt::format("\"{}\" is missing before \"{}\"", token, _text));
        }
    }

    // A reference, so that reading moves the caller's view along.
    std::string_view& _text;
    const NameScope& _scope;
};

} // namespace

const std::string& NameScope::ValueOf(std::string_view name) const {
    // Searched from the back, so the later of two entries with one name hides the earlier.
    for (auto entry = _names.rbegin(); entry != _names.rend(); ++entry) {
        if (entry->first == name) {
            return entry->second;
        }
    }
    if (_outer == nullptr) {
        throw BadValue(fmt::format("unknown parameter \"{}\"", name));
    }
    return _outer->ValueOf(name);
}

std::string Substitute(std::string_view text, const NameScope& scope) {
    std::string result;
    while (true) {
        result += TakeWhile(text, [](char c) { return c != '$'; });
        if (text.empty()) {
            return result;
        }
        text.remove_prefix(1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
        } else if (text.starts_with('(')) {
            result += Evaluator(text, scope).Term().Text();
        } else {
            // The name ends at the first character that cannot belong to one: "$a-b" is the value
            // of a followed by "-b". Where a letter follows directly, brackets mark the end, as in
            // "$(w)px".
            result += scope.ValueOf(TakeWhile(text, IsNameLetter));
        }
    }
}

bool IsTrue(std::string_view text) {
    return !text.empty() && text != "0" && text != "false";
}

} // namespace qa
