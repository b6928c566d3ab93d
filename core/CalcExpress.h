#pragma once
// Formula evaluator for maths channels and maths conditions. A formula typed by the user is parsed once into
// a flat list of operations and then evaluated per sample with a fresh set of variable values. A variable is
// only a position in the caller's list of names; the caller hands the values over in the same order.
//
// Formula language: numbers (the user's locale's decimal separator, optional exponent), names, + - * / ^,
// parentheses and the one-argument functions sin cos tg|tan ctg arcsin arccos arctg|arctan arcctg abs
// sgn|sign sqrt ln exp sh|sinh ch|cosh th|tanh cth|coth heaviside|h. Letter case does not matter; blanks
// are passed over, and any other character that starts no token reads as the token before it once more.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

namespace calcexpress
{
enum class Op : std::uint8_t;     // the operations, defined with the compiler
enum class Source : std::uint8_t; // constants, variable values or temporaries

/// Where a value is read: an index into the constants, the values handed in or the temporaries.
struct Operand {
    Source source{};
    std::int32_t index = 0;
};

/// One operation of a compiled formula: result = op(a, b); b is an operand, an integral exponent or a
/// jump target depending on op.
struct Instruction {
    Op op;
    Source sourceA;
    Source sourceB;
    std::int32_t a;
    std::int32_t b;
    std::int32_t result; // index of the temporary written
};
} // namespace calcexpress

/// Why a formula was refused; every kind is shown to the user as TCalcExpress::ErrorInFormulaText.
enum class TFormulaError : std::uint8_t {
    None,
    Empty,                 ///< no expression at all
    UnexpectedToken,       ///< a token where the grammar allows none of its kind
    WrongNumber,           ///< "2.", "1e", or a literal too large to represent
    UnbalancedParentheses, ///< a "(" without its ")" or the other way round
    UnknownName,           ///< a name that is neither a function nor one of the bound variables
    TooLong,               ///< the text is longer than TCalcExpress::MaxFormulaLength
    TooDeep,               ///< more than TCalcExpress::MaxNesting nested parentheses
};

/// Outcome of the last parse: the error kind and the 1-based character position where it was found
/// (length + 1 for an error at the end of the text; 0 when there is no error).
struct TFormulaStatus {
    TFormulaError kind = TFormulaError::None;
    int position = 0;

    /// True when the formula was accepted.
    bool ok() const { return kind == TFormulaError::None; }
};

/// Why an evaluation failed.
enum class TCalcError : std::uint8_t {
    None,
    SqrtOfNegative,    ///< square root of a negative number (also arcsin/arccos outside -1..1)
    LogOfNonPositive,  ///< logarithm of zero or of a negative number
    NegativeBasePower, ///< a power that needs the logarithm of a negative base
    DivisionByZero,    ///< inside ctg, cth/coth, or zero raised to a negative exponent
    Overflow,          ///< a result too large to represent
    UnboundVariable,   ///< a name that was not in the variable list when the formula was parsed
    MissingValue,      ///< fewer values handed in than the variable list needs
};

/// Result of one evaluation. On failure value is 0, which is what the callers store for such a sample.
struct TCalcResult {
    long double value = 0;
    TCalcError error = TCalcError::None;

    /// True when the evaluation succeeded.
    bool ok() const { return error == TCalcError::None; }
};

/// Parses a formula once and evaluates it per sample; owned by the maths helper and the report window.
class TCalcExpress
{
public:
    /// The one message the user sees for any refused formula (shown by the caller, not by the evaluator).
    static constexpr const char* ErrorInFormulaText = "Error in formula.";
    /// Longest formula text accepted, in characters.
    static constexpr int MaxFormulaLength = 64 * 1024;
    /// Deepest nesting of parentheses (including function calls) accepted.
    static constexpr int MaxNesting = 200;

    /// Formula "0", no variables, angles in degrees.
    TCalcExpress();

    /// The formula as accepted, in lower case; "0" after a refused formula.
    const QString& Formula() const { return m_formula; }
    /// Parses value and keeps it. On a syntax error the formula becomes "0" (evaluating to 0), LastError()
    /// says what and where, and the result is false; showing ErrorInFormulaText is up to the caller.
    /// A name that is not a function must be in Variables() when that list is not empty; with an empty list
    /// such names are accepted and stay unbound until SetVariables() binds them.
    bool SetFormula(const QString& value);

    /// The variable names; the position of a name is the index of its value in Evaluate().
    const QStringList& Variables() const { return m_variables; }
    /// Replaces the variable names and parses Formula() again so that every name is bound to its new
    /// position. Returns the result of that parse (false: the formula became "0", see SetFormula()).
    bool SetVariables(const QStringList& value);

    /// True when trigonometric functions take and give degrees, false for radians.
    bool UseDegrees() const { return m_useDegrees; }
    /// Sets the angle unit; applies from the next evaluation on, without parsing again.
    void SetUseDegrees(bool value) { m_useDegrees = value; }

    /// What the last SetFormula() or SetVariables() found wrong; kind None after a successful parse.
    TFormulaStatus LastError() const { return m_lastError; }

    /// Evaluates the formula with values[i] as the value of Variables()[i]. Allocates nothing. An arithmetic
    /// failure comes back as an error with value 0, as does an unbound name or a values span shorter than
    /// the bound variables need. Infinite or NaN values handed in are not failures: they propagate into the
    /// result (only an operation on finite operands that yields a non-finite result fails).
    /// Not reentrant: one caller at a time, as the instance owns the temporaries.
    TCalcResult Evaluate(std::span<const long double> values);

private:
    bool parse(const QString& text);
    void setConstantZero();

    QString m_formula;
    QStringList m_variables;
    bool m_useDegrees = true;
    TFormulaStatus m_lastError;

    std::vector<calcexpress::Instruction> m_program;
    calcexpress::Operand m_result;        ///< where the value of the whole formula is found
    std::vector<long double> m_constants; ///< index 0 holds 0
    std::vector<long double> m_temporaries;
    std::size_t m_valuesNeeded = 0; ///< highest bound variable index + 1
};
