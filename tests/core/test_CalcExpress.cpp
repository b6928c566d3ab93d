// Tests of the formula evaluator: values, syntax errors, evaluation failures and hostile input.
#include "core/CalcExpress.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace
{

constexpr long double Pi = 3.141592653589793238462643383279502884L;
// expectValues scales this by the expected value: the bound is relative above 1 in magnitude and
// absolute below it. An expected 90 allows a gap of 9e-14, an expected 0.5 allows 1e-15.
constexpr long double Tolerance = 1e-15L;
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double Inf = std::numeric_limits<long double>::infinity();

/// Variables a..h bound in order; each case gives the values it needs.
const QStringList Names{"a", "b", "c", "d", "x", "y", "z", "pi"};

// One formula with its expected result. The last two members have defaults, so a row such as
// {"1+2*3", 7} is complete; a row that gives values must also state degrees, because the members
// are filled by position.
struct ValueCase {
    const char* formula;
    long double expected;
    bool degrees = true;
    // Matched to Names by index: 0 to 3 are a to d, 4 is x, 5 is y, 6 is z and 7 is pi. A row that
    // needs x = 3 is therefore written {0, 0, 0, 0, 3}.
    std::vector<long double> values = {};
};

// Binds Names before parsing, so that a name outside the list is refused by SetFormula instead of
// being left open until evaluation. The angle mode may be set after parsing because it is applied
// when the formula is evaluated.
TCalcResult evaluate(const char* formula, bool degrees, std::vector<long double> values)
{
    TCalcExpress calc;
    calc.SetVariables(Names);
    EXPECT_TRUE(calc.SetFormula(QString::fromUtf8(formula))) << formula;
    calc.SetUseDegrees(degrees);
    // The list is a copy, padded here with zeros to one value per name. Without the padding, a
    // formula that reads y from a five-value list would end in MissingValue.
    values.resize(static_cast<std::size_t>(Names.size()), 0);
    return calc.Evaluate(values);
}

// Checks ok() as well as the value: a failed evaluation also returns 0, so a row that expects 0
// would pass on the value alone.
void expectValues(const std::vector<ValueCase>& cases)
{
    for (const ValueCase& c : cases) {
        const TCalcResult result = evaluate(c.formula, c.degrees, c.values);
        EXPECT_TRUE(result.ok()) << c.formula;
        EXPECT_NEAR(static_cast<double>(result.value), static_cast<double>(c.expected),
                    static_cast<double>(Tolerance * std::max(1.0L, std::fabs(c.expected))))
            << c.formula;
    }
}

/// Checks that the formula is refused the way every caller relies on: false, Formula "0", value 0.
TFormulaStatus expectRefused(const QString& formula, const QStringList& variables = Names)
{
    TCalcExpress calc;
    calc.SetVariables(variables);
    // Messages quote only the first 80 characters, since some callers pass formulas of up to a
    // mebibyte.
    EXPECT_FALSE(calc.SetFormula(formula)) << formula.left(80).toStdString();
    EXPECT_EQ(calc.Formula(), QStringLiteral("0")) << formula.left(80).toStdString();
    EXPECT_NE(calc.LastError().kind, TFormulaError::None) << formula.left(80).toStdString();
    // Sixteen values are more than the eight in Names, so a missing value cannot be the cause of a
    // failure. They are 1 and not 0, so that a formula such as "x" left in place after the refusal
    // would show up as 1.
    const std::vector<long double> values(16, 1);
    const TCalcResult result = calc.Evaluate(values);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.value, 0);
    // Read after Evaluate, so callers that compare kind and position also show that evaluating the
    // fallback formula leaves the parse status alone.
    return calc.LastError();
}

// Counterpart of expectRefused for formulas that parse and then fail in Evaluate. It checks that
// the value is 0 and hands the error back for the caller to compare, so an unexpected success
// appears there as a mismatch.
TCalcError failure(const char* formula, std::vector<long double> values = {}, bool degrees = true)
{
    values.resize(static_cast<std::size_t>(Names.size()), 0);
    TCalcExpress calc;
    calc.SetVariables(Names);
    EXPECT_TRUE(calc.SetFormula(QString::fromUtf8(formula))) << formula;
    calc.SetUseDegrees(degrees);
    const TCalcResult result = calc.Evaluate(values);
    EXPECT_EQ(result.value, 0) << formula;
    return result.error;
}

} // namespace

TEST(CalcExpress, StartsAsConstantZeroInDegrees)
{
    TCalcExpress calc;
    EXPECT_EQ(calc.Formula(), QStringLiteral("0"));
    EXPECT_TRUE(calc.Variables().isEmpty());
    EXPECT_TRUE(calc.UseDegrees());
    EXPECT_TRUE(calc.LastError().ok());
    // A constant formula reads no variable, so an empty value list is enough.
    const TCalcResult result = calc.Evaluate({});
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.value, 0);
}

TEST(CalcExpress, PrecedenceAndAssociativity)
{
    // Operators of equal rank group from the left, powers included: 2^3^2 is (2^3)^2 = 64, not 2^9
    // = 512. Likewise 64/4/2 is 16/2 = 8 and 10-4-3 is 6-3 = 3.
    expectValues({
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"2*3^2", 18},
        {"10-4-3", 3},
        {"64/4/2", 8},
        {"2^3^2", 64},
        {"2 - 3", -1},
        {"1-(2-3)", 2},
        {"2*(3+4)*5", 70},
        {"((((7))))", 7},
        {"  1 +   2  ", 3},
    });
}

TEST(CalcExpress, UnaryMinusRules)
{
    // Whether a leading minus belongs to the number or to the term decides the result of a power.
    // "-2^2" is (-2)^2 = 4, while "- 2^2" and "-x^2" with x = 3 negate after the power and give -4
    // and -9. For products and quotients both readings agree, as in "-a*b" = -6 with a = 2 and b =
    // 3.
    expectValues({
        {"-2^2", 4},   // -2 is one literal at the start
        {"- 2^2", -4}, // a sign followed by a blank negates the term
        {"-x^2", -9, true, {0, 0, 0, 0, 3}},
        {"-a*b", -6, true, {2, 3}},
        {"-a/b", -2, true, {6, 3}},
        {"-2*3", -6},
        {"(-2)^2", 4},
        {"3*(-2)", -6},
        {"1-(-2)", 3},
        {"-(2+3)", -5},
        {"+5", 5},
        {"-+5", -5},
        {"(+5)", 5},
        {"-a+b", 1, true, {2, 3}},
        {"sin(-30)", -0.5L},
        {"-3-2", -5},
    });
}

TEST(CalcExpress, NumbersAndExponents)
{
    // An exponent may be a bare number or name, or a single one in parentheses; a negative number
    // needs the parentheses, as in x^(-2) = 0.25 for x = 2. The values listed for x and y start at
    // index 4, after the four zeros for a to d.
    expectValues({
        {"1e3", 1000},
        {"1.5e-2", 0.015L},
        {"2.5E+1", 25},
        {"0.125", 0.125L},
        {"007", 7},
        {"1e-5000", 0}, // below the smallest magnitude: zero, not an error
        {"x^2", 16, true, {0, 0, 0, 0, 4}},
        {"x^y", 8, true, {0, 0, 0, 0, 2, 3}},
        {"x^(y)", 8, true, {0, 0, 0, 0, 2, 3}},
        {"x^(2)", 4, true, {0, 0, 0, 0, 2}},
        {"x^(-2)", 0.25L, true, {0, 0, 0, 0, 2}},
        {"2^(-1)", 0.5L},
        {"2^0.5", std::sqrt(2.0L)},
    });
}

TEST(CalcExpress, FunctionsInDegrees)
{
    // Degrees apply to the arguments of the trigonometric functions and to the results of their
    // inverses, while the hyperbolic functions, exp and ln take plain numbers. Several functions
    // have two spellings, such as tg and tan, and both must agree. The step function h is 1 at 0
    // itself, and sign(0) is 0.
    expectValues({
        {"sin(30)", 0.5L},
        {"cos(60)", 0.5L},
        {"tg(45)", 1},
        {"tan(45)", 1},
        {"ctg(45)", 1},
        {"arcsin(1)", 90},
        {"arcsin(0.5)", 30},
        {"arccos(0)", 90},
        {"arccos(-1)", 180},
        {"arccos(1)", 0},
        {"arctg(1)", 45},
        {"arctan(1)", 45},
        {"arcctg(1)", 45},
        {"arcctg(0)", 90},
        {"abs(-3)", 3},
        {"sgn(-2)", -1},
        {"sign(0)", 0},
        {"sgn(5)", 1},
        {"sqrt(16)", 4},
        {"ln(exp(2))", 2},
        {"exp(1)", std::exp(1.0L)},
        {"sh(1)", std::sinh(1.0L)},
        {"sinh(1)", std::sinh(1.0L)},
        {"ch(1)", std::cosh(1.0L)},
        {"cosh(1)", std::cosh(1.0L)},
        {"th(1)", std::tanh(1.0L)},
        {"tanh(1)", std::tanh(1.0L)},
        {"cth(1)", 1 / std::tanh(1.0L)},
        {"coth(1)", 1 / std::tanh(1.0L)},
        {"th(1000)", 1},
        {"heaviside(-1)", 0},
        {"h(0)", 1},
        {"h(2)", 1},
    });
}

TEST(CalcExpress, FunctionsInRadians)
{
    // The third entry switches degrees off, so sin(x) takes Pi / 6 directly and arcsin(1) gives Pi
    // / 2 instead of 90. The rows for sqrt, abs and sh show that the switch leaves functions
    // without angles unchanged.
    expectValues({
        {"sin(x)", 0.5L, false, {0, 0, 0, 0, Pi / 6}},
        {"cos(x)", 0.5L, false, {0, 0, 0, 0, Pi / 3}},
        {"tan(x)", 1, false, {0, 0, 0, 0, Pi / 4}},
        {"tg(1)", std::tan(1.0L), false},
        {"ctg(1)", 1 / std::tan(1.0L), false},
        {"arcsin(1)", Pi / 2, false},
        {"arccos(0)", Pi / 2, false},
        {"arctg(1)", Pi / 4, false},
        {"arctan(1)", Pi / 4, false},
        {"arcctg(1)", Pi / 4, false},
        {"sin(1)", std::sin(1.0L), false},
        {"sqrt(2)", std::sqrt(2.0L), false},
        {"abs(-1)", 1, false},
        {"sh(1)", std::sinh(1.0L), false},
    });
}

TEST(CalcExpress, LetterCaseDoesNotMatter)
{
    TCalcExpress calc;
    calc.SetVariables({"X", "Speed"});
    EXPECT_TRUE(calc.SetFormula("SIN(X) + SPEED*2"));
    // The stored text is in lower case but keeps its blanks, so callers must not expect back
    // exactly what they passed.
    EXPECT_EQ(calc.Formula(), QStringLiteral("sin(x) + speed*2"));
    const std::vector<long double> values{30, 5};
    // Degrees are the default: sin(30) + 5*2 = 0.5 + 10 = 10.5.
    EXPECT_NEAR(static_cast<double>(calc.Evaluate(values).value), 10.5, 1e-15);
}

TEST(CalcExpress, VariablesBindByPosition)
{
    TCalcExpress calc;
    // Parsed before a variable list exists, so both names stay open until SetVariables resolves
    // them. Its result says whether the current formula fits the new list.
    EXPECT_TRUE(calc.SetFormula("b-a"));
    EXPECT_TRUE(calc.SetVariables({"a", "b"}));
    const std::vector<long double> values{1, 5};
    EXPECT_EQ(calc.Evaluate(values).value, 4);
}

TEST(CalcExpress, RebindingFollowsTheNewList)
{
    TCalcExpress calc;
    calc.SetVariables({"a", "b"});
    ASSERT_TRUE(calc.SetFormula("a-b"));
    const std::vector<long double> values{5, 1};
    EXPECT_EQ(calc.Evaluate(values).value, 4);
    // Swapping the names changes which value each one reads, without a new SetFormula: with {5,
    // 1}, a-b goes from 5-1 = 4 to 1-5 = -4. The formula text stays the same.
    EXPECT_TRUE(calc.SetVariables({"b", "a"}));
    EXPECT_EQ(calc.Evaluate(values).value, -4);
    EXPECT_EQ(calc.Formula(), QStringLiteral("a-b"));
}

TEST(CalcExpress, FirstOfEqualNamesWins)
{
    TCalcExpress calc;
    // Names are compared without regard to case, so these two are duplicates. The formula must
    // read index 0 and give 1; the value 2 at index 1 cannot be reached by name.
    calc.SetVariables({"a", "A"});
    ASSERT_TRUE(calc.SetFormula("a"));
    const std::vector<long double> values{1, 2};
    EXPECT_EQ(calc.Evaluate(values).value, 1);
}

TEST(CalcExpress, UnboundNamesWaitForTheVariableList)
{
    TCalcExpress calc;
    EXPECT_TRUE(calc.SetFormula("q*2"));
    EXPECT_EQ(calc.Formula(), QStringLiteral("q*2"));
    // An open name is reported at evaluation, not at parsing, and the value is then 0 as for other
    // evaluation errors.
    EXPECT_EQ(calc.Evaluate({}).error, TCalcError::UnboundVariable);
    EXPECT_EQ(calc.Evaluate({}).value, 0);

    EXPECT_TRUE(calc.SetVariables({"q"}));
    const std::vector<long double> values{3};
    EXPECT_EQ(calc.Evaluate(values).value, 6);

    // A list that lacks q turns the open name into an unknown one. SetVariables then returns false
    // and drops the formula to "0", so the caller has to set the text again after supplying a
    // suitable list.
    EXPECT_FALSE(calc.SetVariables({"a"}));
    EXPECT_EQ(calc.Formula(), QStringLiteral("0"));
    EXPECT_EQ(calc.LastError().kind, TFormulaError::UnknownName);
}

TEST(CalcExpress, UnknownNameIsRefusedOnceVariablesAreBound)
{
    const TFormulaStatus status = expectRefused("a+zz", {"a"});
    EXPECT_EQ(status.kind, TFormulaError::UnknownName);
    // Positions count from 1 and point at the start of the name: in "a+zz" the a is 1, the plus is
    // 2 and zz begins at 3.
    EXPECT_EQ(status.position, 3);
}

TEST(CalcExpress, TooFewValuesIsAnError)
{
    TCalcExpress calc;
    calc.SetVariables({"a", "b"});
    ASSERT_TRUE(calc.SetFormula("b"));
    // The name b is bound to index 1, so a single value does not reach it. The list length is
    // checked at evaluation because binding knows only the names.
    const std::vector<long double> values{1};
    EXPECT_EQ(calc.Evaluate(values).error, TCalcError::MissingValue);
}

TEST(CalcExpress, UseDegreesAppliesWithoutParsingAgain)
{
    TCalcExpress calc;
    ASSERT_TRUE(calc.SetFormula("arcsin(1)"));
    EXPECT_NEAR(static_cast<double>(calc.Evaluate({}).value), 90, 1e-13);
    // No SetFormula follows, so the second result shows that the mode is read at each evaluation
    // and not built into the parsed formula.
    calc.SetUseDegrees(false);
    EXPECT_NEAR(static_cast<double>(calc.Evaluate({}).value), static_cast<double>(Pi / 2), 1e-15);
}

TEST(CalcExpress, DivisionByZeroGivesZero)
{
    // A quotient with a zero divisor counts as 0 and the rest of the formula goes on: (1/x)/0 + 1
    // is 0 + 1 = 1. The divisor is evaluated first, which is why sqrt(-1)/0 gives 0 and not an
    // error.
    expectValues({
        {"x/0", 0, true, {0, 0, 0, 0, 7}},
        {"1/(x-x)", 0, true, {0, 0, 0, 0, 7}},
        {"0/2", 0},
        {"a/b", 2.5L, true, {5, 2}},
        {"sqrt(-1)/0", 0}, // the dividend is not evaluated, so its failure does not count
        {"ln(0)/(x-x)", 0},
        {"1/(0-0)*3", 0},
        {"(1/x)/0 + 1", 1},
    });
}

TEST(CalcExpress, PowerRules)
{
    // A negative base needs a whole exponent. The rows with 2147483646 and ±2147483647 reach the
    // ends of the 32-bit range, where the exponent must still be exact: an even one turns -1 into
    // 1, an odd one keeps it. A result too small to hold, such as 2^(-20000), becomes 0.
    expectValues({
        {"0^0", 1},
        {"x^y", 1, true, {0, 0, 0, 0, 0, 0}},
        {"0^2", 0},
        {"0^0.5", 0},
        {"(0-2)^3", -8},
        {"(0-2)^(-2)", 0.25L},
        {"x^y", 1024, true, {0, 0, 0, 0, 2, 10}},
        {"x^y", 0.5L, true, {0, 0, 0, 0, 4, -0.5L}},
        {"2^(-20000)", 0},
        {"x^y", 1, true, {0, 0, 0, 0, -1, 2147483646}},
        {"x^y", -1, true, {0, 0, 0, 0, -1, 2147483647}},
        {"x^y", -1, true, {0, 0, 0, 0, -1, -2147483647}},
    });
}

TEST(CalcExpress, ArithmeticFailuresComeBackAsErrors)
{
    // Besides the kind of each error, these pin where it differs from the lenient cases. A zero
    // raised to a negative power reports DivisionByZero although x/0 gives 0, and multiplying by 0
    // does not hide a failed sqrt. With a negative base, 3e9 is refused although it is whole,
    // since it lies beyond the 32-bit range; with base 2 it overflows. Values such as 1e4000 need
    // a long double with a wider range than double.
    EXPECT_EQ(failure("sqrt(-1)"), TCalcError::SqrtOfNegative);
    EXPECT_EQ(failure("arcsin(2)"), TCalcError::SqrtOfNegative);
    EXPECT_EQ(failure("arccos(0-2)"), TCalcError::SqrtOfNegative);
    EXPECT_EQ(failure("ln(0)"), TCalcError::LogOfNonPositive);
    EXPECT_EQ(failure("ln(0-1)"), TCalcError::LogOfNonPositive);
    EXPECT_EQ(failure("(0-8)^0.5"), TCalcError::NegativeBasePower);
    EXPECT_EQ(failure("x^y", {0, 0, 0, 0, -8, 1.0L / 3}), TCalcError::NegativeBasePower);
    EXPECT_EQ(failure("x^y", {0, 0, 0, 0, -2, 3e9L}), TCalcError::NegativeBasePower);
    EXPECT_EQ(failure("x^y", {0, 0, 0, 0, 0, -1}), TCalcError::DivisionByZero);
    EXPECT_EQ(failure("x^y", {0, 0, 0, 0, 0, -0.5L}), TCalcError::DivisionByZero);
    EXPECT_EQ(failure("ctg(0)"), TCalcError::DivisionByZero);
    EXPECT_EQ(failure("ctg(0)", {}, false), TCalcError::DivisionByZero);
    EXPECT_EQ(failure("cth(0)"), TCalcError::DivisionByZero);
    EXPECT_EQ(failure("coth(0)"), TCalcError::DivisionByZero);
    EXPECT_EQ(failure("exp(100000)"), TCalcError::Overflow);
    EXPECT_EQ(failure("sh(100000)"), TCalcError::Overflow);
    EXPECT_EQ(failure("ch(0-100000)"), TCalcError::Overflow);
    EXPECT_EQ(failure("10^5000"), TCalcError::Overflow);
    EXPECT_EQ(failure("x^y", {0, 0, 0, 0, 2, 3e9L}), TCalcError::Overflow);
    EXPECT_EQ(failure("x*x", {0, 0, 0, 0, 1e4000L}), TCalcError::Overflow);
    EXPECT_EQ(failure("x+x", {0, 0, 0, 0, LDBL_MAX}), TCalcError::Overflow);
    EXPECT_EQ(failure("0-x-x", {0, 0, 0, 0, LDBL_MAX}), TCalcError::Overflow);
    EXPECT_EQ(failure("x/y", {0, 0, 0, 0, 1e4000L, 1e-4000L}), TCalcError::Overflow);
    EXPECT_EQ(failure("1 + sqrt(0-x)*0", {0, 0, 0, 0, 4}), TCalcError::SqrtOfNegative);
}

TEST(CalcExpress, NonFiniteValuesPropagate)
{
    TCalcExpress calc;
    calc.SetVariables({"x"});
    // NaN passed in by the caller is treated as data: the result is NaN and ok() stays true. Sqrt
    // and ln must therefore not report it as negative or non-positive.
    for (const char* formula : {"x+1", "sqrt(x)", "ln(x)", "sgn(x)", "h(x)", "x^0.5", "2^x", "1/x*0+x"}) {
        ASSERT_TRUE(calc.SetFormula(formula));
        const std::vector<long double> values{NaN};
        const TCalcResult result = calc.Evaluate(values);
        EXPECT_TRUE(result.ok()) << formula;
        EXPECT_TRUE(std::isnan(result.value)) << formula;
    }
    ASSERT_TRUE(calc.SetFormula("x*2"));
    const std::vector<long double> infinite{Inf};
    // Infinity is an error only when finite inputs overflow. Here it comes from the caller, so x*2
    // stays infinite and x-x may evaluate without an error.
    EXPECT_TRUE(calc.Evaluate(infinite).ok());
    EXPECT_TRUE(std::isinf(calc.Evaluate(infinite).value));
    EXPECT_EQ(calc.SetFormula("x-x"), true);
    EXPECT_TRUE(calc.Evaluate(infinite).ok());
}

TEST(CalcExpress, SyntaxErrorsFallBackToZero)
{
    // Grouped loosely around what the grammar leaves out: no implied product ("2x"), no sign right
    // after an operator ("2*-3"), no function without parentheses ("sin x") and no expression as
    // an exponent ("x^(y+1)"). A number needs digits on both sides of its separator, and "1e5000"
    // is refused because it is too large to hold.
    const char* formulas[] = {
        "((x)",  "x)",     "2.",         "1e",    ".5",        "x^-2",   "x^(y+1)", "x^sin(y)", "sin x",
        "",      "   ",    "(-8)^(1/3)", "2 $ 3", "x#y",       "2;3",    "2*-3",    "a+-b",     "sin",
        "sin()", "()",     "2 3",        "x y",   "+",         "-",      "2+",      "*2",       "1e+",
        "1.e5",  "--x",    "+-x",        "1.5.3", "x^",        "x^(2",   "(",       ")",        "h",
        "sh+1",  "1e5000", "x(2)",       "2x",    "sin(x)(y)", "x^-y",   "x^(-y)",  "x^((2))",  "a++b",
        "a**b",  "2^^3",   "a-(-b",      "é",     "x1é",       "(x))+1", "1,5",     "x^(2)3",
    };
    for (const char* formula : formulas)
        expectRefused(QString::fromUtf8(formula));
}

// For instance "($2))" reads as ((2)), so the parentheses balance and the value is 2. In "(x)$"
// the repeated token is a closing parenthesis with no partner, and in "x#" it is a second name
// with no operator between.
TEST(CalcExpress, AStrayCharacterReadsAsTheTokenBeforeIt)
{
    // Consumed without a token of its own, it repeats the one before: after a parenthesis it is another.
    expectValues({
        {"($2))", 2},
        {"((2)$", 2},
        {"($-2))^2", 4},
        {"($x))+1", 5, true, {0, 0, 0, 0, 4}},
    });
    // Anywhere else the formula is refused; a number never loses a separator it begins with.
    for (const char* formula : {".5", "x*.5", "2*,5", "$2", "2\t+3", "x#", "(x)$", "sin(30)\u00b0", "2 $* 3"})
        expectRefused(QString::fromUtf8(formula));
}

TEST(CalcExpress, NumbersUseTheLocalesDecimalSeparator)
{
    // Holds the default locale so that it can be put back below. The default is shared by the
    // whole process, and tests that write "0.5" would fail if the French one stayed in force.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    expectValues({{"0,5", 0.5L}, {"1,5e2", 150}, {"-2,25", -2.25L}});
    // The other separator is a stray character here: "0.5" reads as 0 followed by 5.
    const TFormulaStatus status = expectRefused(QStringLiteral("0.5"));
    EXPECT_EQ(status.kind, TFormulaError::UnexpectedToken);
    expectRefused(QStringLiteral("2,"));
    QLocale::setDefault(before);
    expectValues({{"0.5", 0.5L}});
    expectRefused(QStringLiteral("0,5"));
}

TEST(CalcExpress, ErrorsSayWhatAndWhere)
{
    struct Case {
        const char* formula;
        TFormulaError kind;
        int position;
    };
    // Positions count from 1, also for empty text. They point at the token that could not be
    // accepted, at the unmatched parenthesis, or inside a number at the part that breaks it: the
    // separator in "2.", the e in "1e", but the start of "1e5000", whose form is right and only
    // its size is not.
    const Case cases[] = {
        {"", TFormulaError::Empty, 1},
        {"2 $ 3", TFormulaError::UnexpectedToken, 3},
        {"((x)", TFormulaError::UnbalancedParentheses, 1},
        {"x)", TFormulaError::UnbalancedParentheses, 2},
        {"2.", TFormulaError::WrongNumber, 2},
        {"1e", TFormulaError::WrongNumber, 2},
        {"1e5000", TFormulaError::WrongNumber, 1},
        {"2*-3", TFormulaError::UnexpectedToken, 3},
        {"sin x", TFormulaError::UnexpectedToken, 5},
        {"x^-2", TFormulaError::UnexpectedToken, 3},
    };
    for (const Case& c : cases) {
        const TFormulaStatus status = expectRefused(QString::fromUtf8(c.formula));
        EXPECT_EQ(status.kind, c.kind) << c.formula;
        EXPECT_EQ(status.position, c.position) << c.formula;
    }
}

TEST(CalcExpress, RealZeroFormulaIsNotAnError)
{
    TCalcExpress calc;
    EXPECT_TRUE(calc.SetFormula("0"));
    EXPECT_TRUE(calc.LastError().ok());
    // The fallback text "0" is the same as a real zero formula, so only the return value and
    // LastError tell the two apart.
    EXPECT_FALSE(calc.SetFormula("0+"));
    EXPECT_EQ(calc.Formula(), QStringLiteral("0"));
    EXPECT_STREQ(TCalcExpress::ErrorInFormulaText, "Error in formula.");
}

TEST(CalcExpress, SuccessClearsTheLastError)
{
    TCalcExpress calc;
    EXPECT_FALSE(calc.SetFormula("2+"));
    EXPECT_FALSE(calc.LastError().ok());
    EXPECT_TRUE(calc.SetFormula("2+3"));
    EXPECT_TRUE(calc.LastError().ok());
    EXPECT_EQ(calc.Evaluate({}).value, 5);
}

TEST(CalcExpress, VeryLongTextIsRefused)
{
    const QString text = QString(1024 * 1024, QLatin1Char('1'));
    EXPECT_EQ(expectRefused(text).kind, TFormulaError::TooLong);
    QString sum = QStringLiteral("1");
    // Adds two characters a turn, so the text ends at most one past the limit. It is a valid sum,
    // which leaves its length as the only reason for refusal.
    while (sum.size() < TCalcExpress::MaxFormulaLength)
        sum += QStringLiteral("+1");
    EXPECT_EQ(expectRefused(sum).kind, TFormulaError::TooLong);
}

TEST(CalcExpress, LongChainsWithinTheLimitWork)
{
    TCalcExpress calc;
    calc.SetVariables({"x"});
    const std::vector<long double> values{2};

    QString sum = QStringLiteral("x");
    for (int i = 1; i < 20000; ++i)
        sum += QStringLiteral("+x");
    ASSERT_TRUE(calc.SetFormula(sum));
    // The text holds 20000 terms of value 2, hence 40000.
    EXPECT_EQ(calc.Evaluate(values).value, 40000);

    // A chain of quotients evaluates each divisor before its dividend, so the value stack grows with it.
    QString quotient = QStringLiteral("x");
    for (int i = 1; i < 20000; ++i)
        quotient += QStringLiteral("/x");
    ASSERT_TRUE(calc.SetFormula(quotient));
    // Ones keep the long quotient at 1; with x = 2 it would shrink below what a long double can
    // hold. The short chain after it checks the order of division: 2 divided 49 times by 2 is
    // 2^-48, which is exact in binary.
    const std::vector<long double> one{1};
    EXPECT_EQ(calc.Evaluate(one).value, 1);
    quotient = QStringLiteral("x");
    for (int i = 1; i < 50; ++i)
        quotient += QStringLiteral("/x");
    ASSERT_TRUE(calc.SetFormula(quotient));
    EXPECT_EQ(calc.Evaluate(values).value, std::pow(2.0L, -48));

    QString powers = QStringLiteral("x");
    for (int i = 1; i < 20000; ++i)
        powers += QStringLiteral("^1");
    ASSERT_TRUE(calc.SetFormula(powers));
    EXPECT_EQ(calc.Evaluate(values).value, 2);
}

TEST(CalcExpress, DeepNestingIsRefusedNotACrash)
{
    const auto nested = [](int depth) {
        return QString(depth, QLatin1Char('(')) + QStringLiteral("1") + QString(depth, QLatin1Char(')'));
    };
    TCalcExpress calc;
    // The limit is inclusive: MaxNesting levels are accepted and one more is refused.
    EXPECT_TRUE(calc.SetFormula(nested(TCalcExpress::MaxNesting)));
    EXPECT_EQ(calc.Evaluate({}).value, 1);
    EXPECT_EQ(expectRefused(nested(TCalcExpress::MaxNesting + 1)).kind, TFormulaError::TooDeep);
    // These parentheses are also unbalanced, but the depth is reported because parsing stops
    // there. The longer text in the next check is refused for its length before its depth matters.
    EXPECT_EQ(expectRefused(QString(60000, QLatin1Char('('))).kind, TFormulaError::TooDeep);
    EXPECT_EQ(expectRefused(QString(100000, QLatin1Char('('))).kind, TFormulaError::TooLong);

    QString functions;
    // Runs one turn past MaxNesting, since the parenthesis of a function call counts as a level
    // too.
    for (int i = 0; i <= TCalcExpress::MaxNesting; ++i)
        functions += QStringLiteral("sin(");
    EXPECT_EQ(expectRefused(functions + QStringLiteral("1")).kind, TFormulaError::TooDeep);
}

TEST(CalcExpress, DeepButValidNestingEvaluates)
{
    QString text;
    for (int i = 0; i < TCalcExpress::MaxNesting; ++i)
        text += QStringLiteral("1+(");
    text += QStringLiteral("1") + QString(TCalcExpress::MaxNesting, QLatin1Char(')'));
    TCalcExpress calc;
    ASSERT_TRUE(calc.SetFormula(text));
    // Each level leaves a 1 waiting to be added, so the inner 1 gives a total of MaxNesting + 1.
    // With two levels the text would be 1+(1+(1)) = 3.
    EXPECT_EQ(calc.Evaluate({}).value, TCalcExpress::MaxNesting + 1);
}

TEST(CalcExpress, RandomJunkNeverCrashes)
{
    // A constant seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(12345);
    const QString alphabet = QStringLiteral("0123456789.eE+-*/^() abxyzsincoqrtlh_$#\t\xe9");
    TCalcExpress calc;
    calc.SetVariables({"a", "b", "x", "y"});
    // The 0 and 1e300 steer accepted formulas towards zero divisors and very large results.
    const std::vector<long double> values{1.5L, -2, 0, 1e300L};
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i)
            text += alphabet[static_cast<qsizetype>(random() % static_cast<unsigned>(alphabet.size()))];
        if (!calc.SetFormula(text)) {
            EXPECT_EQ(calc.Formula(), QStringLiteral("0"));
            EXPECT_NE(calc.LastError().kind, TFormulaError::None);
        }
        // Runs after refused texts as well, since the fallback formula must be ready for use. The
        // same object serves all rounds, so whatever one text leaves behind meets the next.
        const TCalcResult result = calc.Evaluate(values);
        if (!result.ok()) {
            EXPECT_EQ(result.value, 0);
        }
    }
}
