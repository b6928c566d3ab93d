// Formula evaluator: a lexer and a recursive-descent parser build a tree of nodes held in one vector, the
// tree is flattened into a list of operations that each write one temporary, and evaluation runs that list
// over temporaries sized at parse time.
// Parsing stops at the first error; the formula as a whole is refused then, so nothing later could matter.
#include "core/CalcExpress.h"

#include <QHash>
#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace calcexpress
{

enum class Source : std::uint8_t { Constant, Variable, Temporary };

enum class Op : std::uint8_t {
    LoadConst,  // tree leaf only: arg is an index into the constants
    LoadVar,    // tree leaf only: arg is an index into the values
    Unbound,    // a name that had no variable to bind to: evaluation fails when it is reached
    JumpIfZero, // a zero divisor (operand a) makes the quotient (result) 0 and jumps to b over the dividend
    Add,
    Sub,
    Mul,
    Div,
    Pow,
    PowInt, // b is an integral exponent
    Neg,
    Sin,
    Cos,
    Tan,
    Ctg,
    ArcSin,
    ArcCos,
    ArcTan,
    ArcCtg,
    Abs,
    Sgn,
    Sqrt,
    Ln,
    Exp,
    Sinh,
    Cosh,
    Tanh,
    Coth,
    Heaviside,
};

} // namespace calcexpress

using calcexpress::Instruction;
using calcexpress::Op;
using calcexpress::Operand;
using calcexpress::Source;

namespace
{

constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr long double DegreesToRadians = Pi / 180.0L;
constexpr long double RadiansToDegrees = 180.0L / Pi;
constexpr long double LargestIntegralExponent = 2147483647.0L;

struct FunctionName {
    std::u16string_view name;
    Op op;
};

constexpr std::array<FunctionName, 26> FunctionTable{{
    {u"sin", Op::Sin},
    {u"cos", Op::Cos},
    {u"tg", Op::Tan},
    {u"tan", Op::Tan},
    {u"ctg", Op::Ctg},
    {u"arcsin", Op::ArcSin},
    {u"arccos", Op::ArcCos},
    {u"arctg", Op::ArcTan},
    {u"arctan", Op::ArcTan},
    {u"arcctg", Op::ArcCtg},
    {u"abs", Op::Abs},
    {u"sgn", Op::Sgn},
    {u"sign", Op::Sgn},
    {u"sqrt", Op::Sqrt},
    {u"ln", Op::Ln},
    {u"exp", Op::Exp},
    {u"sh", Op::Sinh},
    {u"sinh", Op::Sinh},
    {u"ch", Op::Cosh},
    {u"cosh", Op::Cosh},
    {u"th", Op::Tanh},
    {u"tanh", Op::Tanh},
    {u"cth", Op::Coth},
    {u"coth", Op::Coth},
    {u"heaviside", Op::Heaviside},
    {u"h", Op::Heaviside},
}};

/// The function called name, if there is one.
std::optional<Op> findFunction(std::u16string_view name)
{
    for (const FunctionName& entry : FunctionTable)
        if (entry.name == name) return entry.op;
    return std::nullopt;
}

/// Only A..Z are lowered, so every character keeps its position and non-ASCII text stays as typed.
QString asciiLower(const QString& text)
{
    QString lower = text;
    for (QChar& c : lower)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return lower;
}

/// True for an exponent that the power takes by repeated squaring.
bool isSmallInteger(long double e)
{
    return std::fabs(e) <= LargestIntegralExponent && e == std::trunc(e);
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}
bool isNameStart(char16_t c)
{
    return (c >= u'a' && c <= u'z') || c == u'_';
}
bool isNamePart(char16_t c)
{
    return isNameStart(c) || isDigit(c);
}

// ---------------------------------------------------------------------------------------------- tokens

enum class Tok : std::uint8_t { Start, End, Open, Close, Plus, Minus, Times, Divide, Power, Number, Name };

struct Token {
    Tok kind = Tok::Start;
    int pos = 0;              // 0-based index of the first character
    long double number = 0;   // Number
    std::u16string_view name; // Name
};

/// The parts of a numeric literal, kept to tell an overflowing literal from one that is merely tiny.
struct NumberText {
    std::u16string_view integer;
    std::u16string_view fraction;
    long exponent = 0; // saturated: only its sign and rough size matter
};

/// True when the literal's true value lies above 1, i.e. an out-of-range literal overflowed.
bool isLargeLiteral(const NumberText& parts)
{
    constexpr long Huge = 1000000;
    long magnitude = -Huge;
    const auto firstInteger = parts.integer.find_first_not_of(u'0');
    if (firstInteger != std::u16string_view::npos) {
        magnitude = static_cast<long>(parts.integer.size() - firstInteger);
    } else {
        const auto firstFraction = parts.fraction.find_first_not_of(u'0');
        if (firstFraction != std::u16string_view::npos) magnitude = -static_cast<long>(firstFraction);
    }
    return magnitude + parts.exponent > 0;
}

class Lexer
{
public:
    Lexer(const QString& text, char16_t decimalSeparator)
        : m_text(reinterpret_cast<const char16_t*>(text.utf16()), text.size()), m_decimal(decimalSeparator)
    {
    }

    /// Reads the token after current into out; false on a character or number that is not allowed.
    bool next(Tok current, Token& out);
    TFormulaStatus error() const { return m_error; }

private:
    bool fail(TFormulaError kind, std::size_t pos);
    bool readNumber(std::size_t start, bool negative, Token& out);
    bool readDigits(std::size_t& i);
    long readExponent(std::size_t& i);
    bool convert(std::size_t start, std::size_t end, const NumberText& parts, Token& out);
    char16_t at(std::size_t i) const { return i < m_text.size() ? m_text[i] : u'\0'; }

    std::u16string_view m_text;
    char16_t m_decimal;
    std::size_t m_pos = 0;
    TFormulaStatus m_error;
};

bool Lexer::fail(TFormulaError kind, std::size_t pos)
{
    m_error = {kind, static_cast<int>(pos) + 1};
    return false;
}

bool Lexer::next(Tok current, Token& out)
{
    while (at(m_pos) == u' ')
        ++m_pos;
    out = Token{};
    out.pos = static_cast<int>(m_pos);
    if (m_pos >= m_text.size()) {
        out.kind = Tok::End;
        return true;
    }
    const char16_t c = m_text[m_pos];
    if (isDigit(c)) return readNumber(m_pos, false, out);
    // A "-" directly before a digit at the start or after "(" is part of the literal: -2^2 is (-2)^2.
    if (c == u'-' && isDigit(at(m_pos + 1)) && (current == Tok::Start || current == Tok::Open))
        return readNumber(m_pos + 1, true, out);
    if (isNameStart(c)) {
        const std::size_t start = m_pos;
        while (isNamePart(at(m_pos)))
            ++m_pos;
        out.kind = Tok::Name;
        out.name = m_text.substr(start, m_pos - start);
        return true;
    }
    static constexpr std::array<std::pair<char16_t, Tok>, 7> Symbols{{{u'(', Tok::Open},
                                                                      {u')', Tok::Close},
                                                                      {u'+', Tok::Plus},
                                                                      {u'-', Tok::Minus},
                                                                      {u'*', Tok::Times},
                                                                      {u'/', Tok::Divide},
                                                                      {u'^', Tok::Power}}};
    for (const auto& [symbol, kind] : Symbols) {
        if (c == symbol) {
            ++m_pos;
            out.kind = kind;
            return true;
        }
    }
    // A character that starts no token is consumed and reads as the token before it once more, with no
    // text: only after a parenthesis can that stand in the formula (it counts as another one); anywhere
    // else it is a token where none of its kind may be, and ".5" cannot read as 5.
    ++m_pos;
    out.kind = current;
    return true;
}

/// Skips a run of digits; false when there is none.
bool Lexer::readDigits(std::size_t& i)
{
    const std::size_t start = i;
    while (isDigit(at(i)))
        ++i;
    return i > start;
}

/// Reads the digits of an exponent (after its sign) into a value that saturates instead of overflowing.
long Lexer::readExponent(std::size_t& i)
{
    long value = 0;
    for (; isDigit(at(i)); ++i)
        if (value < 1000000) value = value * 10 + (at(i) - u'0');
    return value;
}

bool Lexer::readNumber(std::size_t start, bool negative, Token& out)
{
    NumberText parts;
    std::size_t i = start;
    readDigits(i);
    parts.integer = m_text.substr(start, i - start);
    if (at(i) == m_decimal) {
        const std::size_t fractionStart = i + 1;
        if (!isDigit(at(fractionStart))) return fail(TFormulaError::WrongNumber, i);
        i = fractionStart;
        readDigits(i);
        parts.fraction = m_text.substr(fractionStart, i - fractionStart);
    }
    if (at(i) == u'e') {
        const std::size_t letter = i++;
        const bool negativeExponent = at(i) == u'-';
        if (at(i) == u'+' || at(i) == u'-') ++i;
        if (!isDigit(at(i))) return fail(TFormulaError::WrongNumber, letter);
        parts.exponent = readExponent(i);
        if (negativeExponent) parts.exponent = -parts.exponent;
    }
    if (!convert(start, i, parts, out)) return false;
    if (negative) out.number = -out.number;
    out.kind = Tok::Number;
    m_pos = i;
    return true;
}

bool Lexer::convert(std::size_t start, std::size_t end, const NumberText& parts, Token& out)
{
    // The literal holds only ASCII digits, the decimal separator, "e" and a sign; the separator becomes
    // "." and every other character narrows exactly.
    std::string ascii(end - start, '\0');
    for (std::size_t k = start; k < end; ++k)
        ascii[k - start] = m_text[k] == m_decimal ? '.' : static_cast<char>(m_text[k]);
    long double value = 0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (isLargeLiteral(parts)) return fail(TFormulaError::WrongNumber, start);
        value = 0; // below the smallest representable magnitude
    } else if (ec != std::errc() || ptr != ascii.data() + ascii.size()) {
        return fail(TFormulaError::WrongNumber, start);
    }
    out.number = value;
    return true;
}

// ---------------------------------------------------------------------------------------------- tree

struct Node {
    Op op;
    std::int32_t arg = 0;    // constant or variable index for the leaves
    std::int32_t left = -1;  // operand of a unary node, left operand of a binary one
    std::int32_t right = -1; // right operand of a binary node
};

constexpr int NoNode = -1;

struct Tree {
    std::vector<Node> nodes;
    std::vector<long double> constants{0}; // index 0 is the 0 of a quotient with a zero divisor
    int root = NoNode;
};

/// Builds the tree by the grammar: expression = term {(+|-) term}; term = [sign] factor {(*|/) factor};
/// factor = primary {^ exponent}; exponent = number | name | "(" (number | name) ")";
/// primary = number | name | "(" expression ")" | function "(" expression ")".
class Parser
{
public:
    Parser(const QString& text, char16_t decimalSeparator, const QHash<QString, int>& variables,
           bool variablesBound)
        : m_lexer(text, decimalSeparator), m_variables(variables), m_variablesBound(variablesBound)
    {
    }

    /// The tree of the whole text, or the first error.
    bool run(Tree& tree);
    TFormulaStatus error() const { return m_error; }

private:
    bool advance();
    int fail(TFormulaError kind, int pos);
    int expression();
    int term();
    int factor();
    int exponent();
    int exponentOperand();
    int primary();
    int parenthesised(std::optional<Op> function);
    int variable();
    int number();
    int add(Op op, int left, int right = NoNode);
    int leaf(Op op, std::int32_t arg);

    Lexer m_lexer;
    const QHash<QString, int>& m_variables;
    bool m_variablesBound;
    Tok m_previous = Tok::Start;
    Token m_current;
    int m_nesting = 0;
    TFormulaStatus m_error;
    Tree* m_tree = nullptr;
};

bool Parser::run(Tree& tree)
{
    m_tree = &tree;
    if (!advance()) return false;
    const int root = expression();
    if (root == NoNode) return false;
    if (m_current.kind == Tok::Close) {
        fail(TFormulaError::UnbalancedParentheses, m_current.pos);
        return false;
    }
    tree.root = root;
    return true;
}

bool Parser::advance()
{
    const Tok current = m_current.kind;
    if (!m_lexer.next(current, m_current)) {
        m_error = m_lexer.error();
        return false;
    }
    m_previous = current;
    return true;
}

int Parser::fail(TFormulaError kind, int pos)
{
    m_error = {kind, pos + 1};
    return NoNode;
}

int Parser::add(Op op, int left, int right)
{
    m_tree->nodes.push_back(Node{op, 0, left, right});
    return static_cast<int>(m_tree->nodes.size()) - 1;
}

int Parser::leaf(Op op, std::int32_t arg)
{
    m_tree->nodes.push_back(Node{op, arg, NoNode, NoNode});
    return static_cast<int>(m_tree->nodes.size()) - 1;
}

int Parser::expression()
{
    int node = term();
    while (node != NoNode) {
        const Tok kind = m_current.kind;
        if (kind == Tok::End || kind == Tok::Close) return node;
        if (kind != Tok::Plus && kind != Tok::Minus)
            return fail(TFormulaError::UnexpectedToken, m_current.pos);
        if (!advance()) return NoNode;
        const int right = term();
        if (right == NoNode) return NoNode;
        node = add(kind == Tok::Plus ? Op::Add : Op::Sub, node, right);
    }
    return NoNode;
}

int Parser::term()
{
    // A sign is only allowed where an expression starts; "-" negates the whole product chain of the term.
    bool negate = false;
    if (m_previous == Tok::Start || m_previous == Tok::Open) {
        if (m_current.kind == Tok::Minus) {
            negate = true;
            if (!advance()) return NoNode;
        }
        if (m_current.kind == Tok::Plus && !advance()) return NoNode;
    }
    int node = factor();
    while (node != NoNode && (m_current.kind == Tok::Times || m_current.kind == Tok::Divide)) {
        const Op op = m_current.kind == Tok::Times ? Op::Mul : Op::Div;
        if (!advance()) return NoNode;
        const int right = factor();
        node = right == NoNode ? NoNode : add(op, node, right);
    }
    return node != NoNode && negate ? add(Op::Neg, node) : node;
}

int Parser::factor()
{
    int node = primary();
    while (node != NoNode && m_current.kind == Tok::Power) {
        if (!advance()) return NoNode;
        const int power = exponent();
        node = power == NoNode ? NoNode : add(Op::Pow, node, power);
    }
    return node;
}

int Parser::exponent()
{
    // The parentheses of an exponent hold one number or one name and do not count as nesting.
    if (m_current.kind != Tok::Open) return exponentOperand();
    if (!advance()) return NoNode;
    const int node = exponentOperand();
    if (node == NoNode) return NoNode;
    if (m_current.kind != Tok::Close) return fail(TFormulaError::UnexpectedToken, m_current.pos);
    return advance() ? node : NoNode;
}

int Parser::exponentOperand()
{
    if (m_current.kind == Tok::Number) return number();
    if (m_current.kind == Tok::Name && !findFunction(m_current.name)) return variable();
    return fail(TFormulaError::UnexpectedToken, m_current.pos);
}

int Parser::primary()
{
    switch (m_current.kind) {
    case Tok::Number:
        return number();
    case Tok::Open:
        return parenthesised(std::nullopt);
    case Tok::Name: {
        const std::optional<Op> function = findFunction(m_current.name);
        if (!function) return variable();
        if (!advance()) return NoNode;
        if (m_current.kind != Tok::Open) return fail(TFormulaError::UnexpectedToken, m_current.pos);
        return parenthesised(function);
    }
    case Tok::End:
        return fail(m_previous == Tok::Start ? TFormulaError::Empty : TFormulaError::UnexpectedToken,
                    m_current.pos);
    default:
        return fail(TFormulaError::UnexpectedToken, m_current.pos);
    }
}

int Parser::parenthesised(std::optional<Op> function)
{
    if (++m_nesting > TCalcExpress::MaxNesting) return fail(TFormulaError::TooDeep, m_current.pos);
    const int openPos = m_current.pos;
    if (!advance()) return NoNode;
    int node = expression();
    if (node == NoNode) return NoNode;
    if (m_current.kind != Tok::Close) return fail(TFormulaError::UnbalancedParentheses, openPos);
    if (!advance()) return NoNode;
    --m_nesting;
    return function ? add(*function, node) : node;
}

int Parser::variable()
{
    const QString name =
        QString::fromUtf16(m_current.name.data(), static_cast<qsizetype>(m_current.name.size()));
    const auto found = m_variables.constFind(name);
    int node = NoNode;
    if (found != m_variables.constEnd())
        node = leaf(Op::LoadVar, found.value());
    else if (!m_variablesBound)
        node = leaf(Op::Unbound, 0); // the caller binds the names later by setting the variable list
    else
        return fail(TFormulaError::UnknownName, m_current.pos);
    return advance() ? node : NoNode;
}

int Parser::number()
{
    m_tree->constants.push_back(m_current.number);
    const int node = leaf(Op::LoadConst, static_cast<std::int32_t>(m_tree->constants.size()) - 1);
    return advance() ? node : NoNode;
}

// ---------------------------------------------------------------------------------------------- compiler

bool isLeaf(Op op)
{
    return op == Op::LoadConst || op == Op::LoadVar;
}
bool isBinary(Op op)
{
    return op >= Op::Add && op <= Op::Pow;
}

/// The compiled formula: every operation writes its own temporary, so independent parts of a formula do
/// not wait for each other, and leaves are read where they are without being copied.
struct Program {
    std::vector<Instruction> steps;
    Operand result;
    std::size_t temporaries = 0;
    std::size_t valuesNeeded = 0; // highest variable index read + 1
};

/// Flattens the tree into operations in evaluation order without recursion, so a long chain of
/// operators cannot exhaust the call stack. A quotient evaluates its divisor first and jumps over the
/// dividend when the divisor is 0.
class Compiler
{
public:
    explicit Compiler(const Tree& tree) : m_tree(tree), m_operands(tree.nodes.size()) {}
    Program run();

private:
    struct Frame {
        int node;
        int stage;
        int jump;
    };
    void step(const Frame& frame);
    void leaf(const Frame& frame, const Node& node);
    void binary(const Frame& frame, const Node& node);
    void quotient(const Frame& frame, const Node& node);
    const Node& nodeAt(int index) const { return m_tree.nodes[static_cast<std::size_t>(index)]; }
    Operand& operandOf(int node) { return m_operands[static_cast<std::size_t>(node)]; }
    Operand temporary() { return {Source::Temporary, static_cast<std::int32_t>(m_program.temporaries++)}; }
    int append(Op op, Operand result, Operand a, Operand b = {});
    void later(const Frame& frame, int jump = 0) { m_pending.push_back({frame.node, frame.stage + 1, jump}); }
    void visit(int node) { m_pending.push_back({node, 0, 0}); }
    bool isIntegralConstant(const Node& node) const;

    const Tree& m_tree;
    std::vector<Operand> m_operands; // where each compiled node's value is found
    std::vector<Frame> m_pending;
    Program m_program;
};

Program Compiler::run()
{
    m_program.steps.reserve(m_tree.nodes.size());
    visit(m_tree.root);
    while (!m_pending.empty()) {
        const Frame frame = m_pending.back();
        m_pending.pop_back();
        step(frame);
    }
    m_program.result = operandOf(m_tree.root);
    return std::move(m_program);
}

int Compiler::append(Op op, Operand result, Operand a, Operand b)
{
    m_program.steps.push_back({op, a.source, b.source, a.index, b.index, result.index});
    return static_cast<int>(m_program.steps.size()) - 1;
}

void Compiler::step(const Frame& frame)
{
    const Node& node = nodeAt(frame.node);
    if (isLeaf(node.op) || node.op == Op::Unbound) {
        leaf(frame, node);
    } else if (node.op == Op::Div) {
        quotient(frame, node);
    } else if (isBinary(node.op)) {
        binary(frame, node);
    } else if (frame.stage == 0) {
        later(frame);
        visit(node.left);
    } else {
        operandOf(frame.node) = temporary();
        append(node.op, operandOf(frame.node), operandOf(node.left));
    }
}

void Compiler::leaf(const Frame& frame, const Node& node)
{
    Operand& operand = operandOf(frame.node);
    if (node.op == Op::LoadConst) {
        operand = {Source::Constant, node.arg};
    } else if (node.op == Op::LoadVar) {
        operand = {Source::Variable, node.arg};
        m_program.valuesNeeded = std::max(m_program.valuesNeeded, static_cast<std::size_t>(node.arg) + 1);
    } else {
        operand = temporary();
        append(Op::Unbound, operand, {});
    }
}

/// True for a constant exponent that the power takes by repeated squaring.
bool Compiler::isIntegralConstant(const Node& node) const
{
    return node.op == Op::LoadConst && isSmallInteger(m_tree.constants[static_cast<std::size_t>(node.arg)]);
}

void Compiler::binary(const Frame& frame, const Node& node)
{
    if (frame.stage < 2) {
        later(frame);
        visit(frame.stage == 0 ? node.left : node.right);
        return;
    }
    const Node& right = nodeAt(node.right);
    const Operand result = temporary();
    operandOf(frame.node) = result;
    if (node.op == Op::Pow && isIntegralConstant(right)) {
        const long double exponent = m_tree.constants[static_cast<std::size_t>(right.arg)];
        append(Op::PowInt, result, operandOf(node.left),
               {Source::Constant, static_cast<std::int32_t>(exponent)});
    } else {
        append(node.op, result, operandOf(node.left), operandOf(node.right));
    }
}

void Compiler::quotient(const Frame& frame, const Node& node)
{
    const Node& divisor = nodeAt(node.right);
    const bool constantDivisor = divisor.op == Op::LoadConst;
    if (constantDivisor && m_tree.constants[static_cast<std::size_t>(divisor.arg)] == 0) {
        operandOf(frame.node) = {Source::Constant, 0}; // the dividend is never evaluated
    } else if (frame.stage == 0) {
        later(frame);
        visit(constantDivisor ? node.left : node.right);
    } else if (frame.stage == 1 && !constantDivisor) {
        const Operand result = temporary();
        operandOf(frame.node) = result;
        later(frame, append(Op::JumpIfZero, result, operandOf(node.right)));
        visit(node.left);
    } else {
        if (constantDivisor) {
            operandOf(frame.node) = temporary();
            operandOf(node.right) = {Source::Constant, divisor.arg};
        }
        append(Op::Div, operandOf(frame.node), operandOf(node.left), operandOf(node.right));
        if (!constantDivisor)
            m_program.steps[static_cast<std::size_t>(frame.jump)].b =
                static_cast<std::int32_t>(m_program.steps.size());
    }
}

// ---------------------------------------------------------------------------------------------- arithmetic

/// base^n by repeated squaring; a negative n gives the reciprocal (infinite for a zero base).
long double integerPower(long double base, std::int32_t n)
{
    auto remaining = static_cast<std::uint32_t>(n < 0 ? -static_cast<std::int64_t>(n) : n);
    long double result = 1;
    long double square = base;
    while (remaining != 0) {
        if (remaining & 1U) result *= square;
        remaining >>= 1U;
        if (remaining != 0) square *= square;
    }
    if (n >= 0) return result;
    if (std::isinf(result) && base != 0)
        return std::pow(base, static_cast<long double>(n)); // the true value is tiny, not infinite
    return 1.0L / result;
}

/// base^n for an integral exponent: 1 for n = 0 (whatever the base), 0 for a zero base and n > 0.
long double powerToInteger(long double base, std::int32_t n)
{
    if (n == 0) return 1;
    if (base == 0 && n > 0) return 0;
    return integerPower(base, n);
}

long double power(long double base, long double exponent)
{
    if (isSmallInteger(exponent)) return powerToInteger(base, static_cast<std::int32_t>(exponent));
    if (base == 0 && exponent > 0) return 0;
    return std::exp(exponent * std::log(base));
}

/// Why power(base, exponent) gave a non-finite result for finite operands.
TCalcError powerFailure(long double base, long double exponent)
{
    if (base == 0) return TCalcError::DivisionByZero;
    if (base < 0 && !isSmallInteger(exponent)) return TCalcError::NegativeBasePower;
    return TCalcError::Overflow;
}

struct AngleUnits {
    long double toRadians;
    long double fromRadians;
};

/// sgn and h pass a NaN through, like every other function.
long double sign(long double x)
{
    return x > 0 ? 1.0L : x < 0 ? -1.0L : x == 0 ? 0.0L : x;
}
long double heaviside(long double x)
{
    return x >= 0 ? 1.0L : x < 0 ? 0.0L : x;
}

long double functionValue(Op op, long double x, AngleUnits units)
{
    switch (op) {
    case Op::Sin:
        return std::sin(x * units.toRadians);
    case Op::Cos:
        return std::cos(x * units.toRadians);
    case Op::Tan:
        return std::tan(x * units.toRadians);
    case Op::Ctg:
        return 1.0L / std::tan(x * units.toRadians);
    case Op::ArcSin:
        return std::atan2(x, std::sqrt(1 - x * x)) * units.fromRadians;
    case Op::ArcCos:
        return std::atan2(std::sqrt(1 - x * x), x) * units.fromRadians;
    case Op::ArcTan:
        return std::atan(x) * units.fromRadians;
    case Op::ArcCtg:
        return (Pi / 2 - std::atan(x)) * units.fromRadians;
    case Op::Abs:
        return std::fabs(x);
    case Op::Sgn:
        return sign(x);
    case Op::Sqrt:
        return std::sqrt(x);
    case Op::Ln:
        return std::log(x);
    case Op::Exp:
        return std::exp(x);
    case Op::Sinh:
        return std::sinh(x);
    case Op::Cosh:
        return std::cosh(x);
    case Op::Tanh:
        return std::tanh(x);
    case Op::Coth:
        return 1.0L / std::tanh(x);
    case Op::Heaviside:
        return heaviside(x);
    default:
        return x;
    }
}

/// Why applyFunction(op, x) gave a non-finite result for a finite x.
TCalcError functionFailure(Op op, long double x, AngleUnits units)
{
    switch (op) {
    case Op::Sqrt:
    case Op::ArcSin:
    case Op::ArcCos:
        return TCalcError::SqrtOfNegative;
    case Op::Ln:
        return TCalcError::LogOfNonPositive;
    case Op::Ctg:
        return std::tan(x * units.toRadians) == 0 ? TCalcError::DivisionByZero : TCalcError::Overflow;
    case Op::Coth:
        return std::tanh(x) == 0 ? TCalcError::DivisionByZero : TCalcError::Overflow;
    default:
        return TCalcError::Overflow;
    }
}

/// A failure is a non-finite result from finite operands; non-finite operands came from the caller.
bool brokeDown(long double result, long double a, long double b)
{
    return !std::isfinite(result) && std::isfinite(a) && std::isfinite(b);
}

/// Sets acc to op(x); false with the reason in error when that broke down.
bool applyFunction(long double& acc, Op op, long double x, AngleUnits units, TCalcError& error)
{
    acc = functionValue(op, x, units);
    if (!brokeDown(acc, x, 0)) [[likely]]
        return true;
    error = functionFailure(op, x, units);
    return false;
}

enum class Arith { Add, Sub, Mul, Div, Pow };

/// Sets acc to a op b; false with the reason in error when that broke down.
template <Arith Kind> bool apply(long double& acc, long double a, long double b, TCalcError& error)
{
    if constexpr (Kind == Arith::Add)
        acc = a + b;
    else if constexpr (Kind == Arith::Sub)
        acc = a - b;
    else if constexpr (Kind == Arith::Mul)
        acc = a * b;
    else if constexpr (Kind == Arith::Div)
        acc = a / b;
    else
        acc = power(a, b);
    if (!brokeDown(acc, a, b)) [[likely]]
        return true;
    error = Kind == Arith::Pow ? powerFailure(a, b) : TCalcError::Overflow;
    return false;
}

/// Sets acc to base^n; false with the reason in error when that broke down.
bool raise(long double& acc, long double base, std::int32_t n, TCalcError& error)
{
    acc = powerToInteger(base, n);
    if (!brokeDown(acc, base, 0)) [[likely]]
        return true;
    error = powerFailure(base, n);
    return false;
}

TCalcResult failed(TCalcError error)
{
    return TCalcResult{0, error};
}

} // namespace

// ---------------------------------------------------------------------------------------------- TCalcExpress

TCalcExpress::TCalcExpress()
{
    SetFormula(QStringLiteral("0"));
}

bool TCalcExpress::SetFormula(const QString& value)
{
    if (value.size() > MaxFormulaLength) {
        m_lastError = {TFormulaError::TooLong, MaxFormulaLength + 1};
        setConstantZero();
        return false;
    }
    m_formula = asciiLower(value);
    if (parse(m_formula)) {
        m_lastError = {};
        return true;
    }
    setConstantZero();
    return false;
}

bool TCalcExpress::SetVariables(const QStringList& value)
{
    m_variables = value;
    return SetFormula(m_formula);
}

bool TCalcExpress::parse(const QString& text)
{
    QHash<QString, int> index;
    index.reserve(m_variables.size());
    for (int i = static_cast<int>(m_variables.size()) - 1; i >= 0; --i)
        index.insert(m_variables[i].toCaseFolded(), i); // the first of equal names wins
    // Numbers are typed with the user's own decimal separator.
    const QString point = QLocale().decimalPoint();
    const char16_t separator = point.size() == 1 ? point.front().unicode() : u'.';
    Parser parser(text, separator, index, !m_variables.isEmpty());
    Tree tree;
    if (!parser.run(tree)) {
        m_lastError = parser.error();
        return false;
    }
    Program program = Compiler(tree).run();
    m_program = std::move(program.steps);
    m_result = program.result;
    m_constants = std::move(tree.constants);
    m_temporaries.assign(program.temporaries, 0);
    m_valuesNeeded = program.valuesNeeded;
    return true;
}

void TCalcExpress::setConstantZero()
{
    m_formula = QStringLiteral("0");
    m_constants.assign(1, 0);
    m_program.clear();
    m_result = {calcexpress::Source::Constant, 0};
    m_temporaries.clear();
    m_valuesNeeded = 0;
}

TCalcResult TCalcExpress::Evaluate(std::span<const long double> values)
{
    if (values.size() < m_valuesNeeded) return failed(TCalcError::MissingValue);
    const AngleUnits units = m_useDegrees ? AngleUnits{DegreesToRadians, RadiansToDegrees} : AngleUnits{1, 1};
    long double* const temporary = m_temporaries.data();
    const std::array<const long double*, 3> sources{m_constants.data(), values.data(), temporary};
    const auto read = [&sources](Source source, std::int32_t index) {
        return sources[static_cast<std::size_t>(source)][index];
    };
    const Instruction* const program = m_program.data();
    const auto size = static_cast<std::int32_t>(m_program.size());
    TCalcError error = TCalcError::None;
    for (std::int32_t pc = 0; pc < size; ++pc) {
        const Instruction& step = program[pc];
        long double& result = temporary[step.result];
        const long double a = read(step.sourceA, step.a);
        bool ok = true;
        switch (step.op) {
        case Op::Unbound:
            return failed(TCalcError::UnboundVariable);
        case Op::JumpIfZero:
            if (a == 0) {
                result = 0;
                pc = step.b - 1;
            }
            break;
        case Op::Add:
            ok = apply<Arith::Add>(result, a, read(step.sourceB, step.b), error);
            break;
        case Op::Sub:
            ok = apply<Arith::Sub>(result, a, read(step.sourceB, step.b), error);
            break;
        case Op::Mul:
            ok = apply<Arith::Mul>(result, a, read(step.sourceB, step.b), error);
            break;
        case Op::Div:
            ok = apply<Arith::Div>(result, a, read(step.sourceB, step.b), error);
            break;
        case Op::Pow:
            ok = apply<Arith::Pow>(result, a, read(step.sourceB, step.b), error);
            break;
        case Op::PowInt:
            ok = raise(result, a, step.b, error);
            break;
        case Op::Neg:
            result = -a;
            break;
        default:
            ok = applyFunction(result, step.op, a, units, error);
            break;
        }
        if (!ok) [[unlikely]]
            return failed(error);
    }
    return TCalcResult{read(m_result.source, m_result.index), TCalcError::None};
}
