/*
 * Edits where one signal sits in a vehicle CAN message, and sets the bus bit rate of a vehicle CAN
 * module. The channel's four parameter words are decoded into the widgets by LoadSignal and
 * encoded again by StoreSignal; a database record chosen in the browser enters the same widgets
 * through SelectRecord. User edits end in Start_EditChange, which checks the range, paints the bit
 * cells and tells the frame whether there is something to write. m_ready is held false while the
 * widgets are filled, so half-loaded values are neither checked nor drawn. The bit-rate dialog
 * stands apart: it reads two configuration bytes of the module, and a choice goes straight to the
 * module through the grid operations.
 */
#include "TVCISetup.h"

#include "TVCI_Database.h"
#include "uModuleGridOps.h"
#include "uVCIDatabase.h"

#include "link/uLinkMessages.h"
#include "loggersetup/uLoggerSettings.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace VehicleCanSignal;
using Format = TVehicleSignal::Format;

namespace
{
// Compared with the context's LoggerModel in InternalInterface.
constexpr std::uint8_t ThirdGeneration = 1;
constexpr double WideScreenFactor = 1.2;
const QColor SeparatorColour(0x80, 0x80, 0x80);
const QColor SignalColour(Qt::blue);
// Pixels per bit cell; the fixed width of the grid is derived from it.
constexpr int CellWidth = 11;
constexpr int BitRow = 1;

// The validator limits typing only: setText from the code bypasses it, though the maximum length
// still cuts such text. The validator belongs to the edit, and the edit gets its parent when it is
// put into a layout.
QLineEdit* filteredEdit(const char* pattern, int maxLength)
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(maxLength);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), edit));
    return edit;
}
} // namespace

// The widgets are built first, so the browser receives a dialog whose edits and boxes already
// exist.
TVCISetup::TVCISetup(TModuleDialogContext& context, QWidget* parent) : TModuleChannelDialog(context, parent)
{
    build();
    m_browser = new TVCI_Database(*this);
}

TVCISetup::~TVCISetup() = default;

void TVCISetup::build()
{
    // Must come before the connections below: it creates the edits, buttons and boxes they refer
    // to.
    SetKindPanel(buildSignalPanel());
    Database_Menu = new QMenu(Translations::tr("IDS_DATABASE"), this);
    auto* menuButton = new QToolButton;
    menuButton->setText(Translations::tr("IDS_DATABASE"));
    menuButton->setMenu(Database_Menu);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    Frame().ToolBar->addWidget(menuButton);

    connect(DLC_Edit, &QLineEdit::textChanged, &Frame(), &TCorvantisChannel_Frame::changed);
    // Without an identifier there is nothing to write.
    connect(VehicleID_Edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { Frame().SetChanged(!text.isEmpty()); });
    // textChanged also fires on setText, so code that fills these two edits blocks their signals
    // and redraws once afterwards. The step buttons rely on the signal for their redraw.
    for (QLineEdit* edit : {Start_Edit, Length_Edit})
        connect(edit, &QLineEdit::textChanged, this, &TVCISetup::Start_EditChange);
    connect(StartDown_Btn, &QPushButton::clicked, this, [this] { step(Start_Edit, -1); });
    connect(StartUp_Btn, &QPushButton::clicked, this, [this] { step(Start_Edit, 1); });
    connect(LengthDown_Btn, &QPushButton::clicked, this, [this] { step(Length_Edit, -1); });
    connect(LengthUp_Btn, &QPushButton::clicked, this, [this] { step(Length_Edit, 1); });
    const QList<QCheckBox*> formats = formatBoxes();
    const QList<QCheckBox*> orders{Intel_CheckBox, Motorola_CheckBox};
    const QList<QCheckBox*> ids{Id11_CheckBox, Id29_CheckBox};
    // clicked, unlike toggled, is not sent by setChecked, so ticks set while loading a signal or a
    // record do not come back through exclusiveClick. The lambda keeps its own copy of the group,
    // because these lists end with this function.
    for (const QList<QCheckBox*>& group : {formats, orders, ids})
        for (QCheckBox* box : group)
            connect(box, &QCheckBox::clicked, this, [this, group, box] { exclusiveClick(group, box); });
}

// Creates the widgets without values; FormShow fills them. The panel takes ownership of what its
// layouts hold.
QWidget* TVCISetup::buildSignalPanel()
{
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    VehicleID_Edit = filteredEdit("[0-9A-Fa-f]{0,8}", 8);
    // Two digits allow 0 to 99, more than a message has bits, so the real limit is checked in
    // Start_EditChange.
    Start_Edit = filteredEdit("\\d{0,2}", 2);
    Length_Edit = filteredEdit("\\d{0,2}", 2);
    // Empty or a single digit from 1 to 8. Empty text reads back as 0 in StoreSignal, and
    // LoadSignal shows 0 as empty again.
    DLC_Edit = filteredEdit("[1-8]?", 1);
    StartDown_Btn = new QPushButton(QStringLiteral("-"));
    StartUp_Btn = new QPushButton(QStringLiteral("+"));
    LengthDown_Btn = new QPushButton(QStringLiteral("-"));
    LengthUp_Btn = new QPushButton(QStringLiteral("+"));
    grid->addWidget(new QLabel(Translations::tr("IDS_VCI_IDENTIFIER")), 0, 0);
    grid->addWidget(VehicleID_Edit, 0, 1, 1, 3);
    grid->addWidget(new QLabel(Translations::tr("IDS_VCI_STARTBIT")), 1, 0);
    grid->addWidget(Start_Edit, 1, 1);
    grid->addWidget(StartDown_Btn, 1, 2);
    grid->addWidget(StartUp_Btn, 1, 3);
    grid->addWidget(new QLabel(Translations::tr("IDS_VCI_LENGTH")), 2, 0);
    grid->addWidget(Length_Edit, 2, 1);
    grid->addWidget(LengthDown_Btn, 2, 2);
    grid->addWidget(LengthUp_Btn, 2, 3);
    Unsigned_CheckBox = new QCheckBox(Translations::tr("IDS_VCI_UNSIGNED"));
    Signed_CheckBox = new QCheckBox(Translations::tr("IDS_VCI_SIGNED"));
    PseudoSigned_CheckBox = new QCheckBox(Translations::tr("IDS_VCI_PSEUDOSIGNED"));
    Float32_CheckBox = new QCheckBox(Translations::tr("IDS_VCI_FLOAT32"));
    Float64_CheckBox = new QCheckBox(Translations::tr("IDS_VCI_FLOAT64"));
    Intel_CheckBox = new QCheckBox(QStringLiteral("Intel"));
    Motorola_CheckBox = new QCheckBox(QStringLiteral("Motorola"));
    auto* formatBox = new QGroupBox(Translations::tr("IDS_FORMAT"));
    auto* formatLayout = new QVBoxLayout(formatBox);
    // formatBoxes returns the member pointers, so the five boxes must have been created by this
    // point.
    for (QCheckBox* box : formatBoxes())
        formatLayout->addWidget(box);
    auto* orderBox = new QGroupBox(Translations::tr("IDS_VCI_BYTEORDER"));
    auto* orderLayout = new QVBoxLayout(orderBox);
    orderLayout->addWidget(Intel_CheckBox);
    orderLayout->addWidget(Motorola_CheckBox);
    grid->addWidget(formatBox, 0, 4, 3, 1);
    grid->addWidget(orderBox, 0, 5, 3, 1);
    InternalVCI_GroupBox = new QGroupBox(Translations::tr("IDS_VCI_INTERNAL"));
    Id11_CheckBox = new QCheckBox(Translations::tr("IDS_VCI_ID11"));
    Id29_CheckBox = new QCheckBox(Translations::tr("IDS_VCI_ID29"));
    auto* internal = new QVBoxLayout(InternalVCI_GroupBox);
    auto* dlcRow = new QHBoxLayout;
    dlcRow->addWidget(new QLabel(QStringLiteral("DLC")));
    dlcRow->addWidget(DLC_Edit);
    internal->addLayout(dlcRow);
    internal->addWidget(Id11_CheckBox);
    internal->addWidget(Id29_CheckBox);
    grid->addWidget(InternalVCI_GroupBox, 0, 6, 3, 1);
    Format_Label = new QLabel;
    grid->addWidget(Format_Label, 3, 0, 1, 4);
    // Row 0 names the bytes over their eight bit cells; row 1 holds the bits.
    BitGrid = new QTableWidget(2, GridCells);
    BitGrid->horizontalHeader()->hide();
    BitGrid->verticalHeader()->hide();
    // Lowers the header's minimum so that the narrow bit columns are allowed.
    BitGrid->horizontalHeader()->setMinimumSectionSize(1);
    BitGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BitGrid->setSelectionMode(QAbstractItemView::NoSelection);
    // Each cell of the bit row gets an item, separators included: FormShow and Start_EditChange
    // use the items without a null check.
    for (int cell = 0; cell < GridCells; ++cell) {
        BitGrid->setColumnWidth(cell, CellWidth);
        BitGrid->setItem(BitRow, cell, new QTableWidgetItem);
    }
    // A byte takes nine columns, one separator and eight bits. Byte 0 covers cells 1 to 8 and byte
    // 7 cells 64 to 71, which leaves 0, 9, 18 and so on up to 72 as separators.
    for (int byte = 0; byte < 8; ++byte) {
        BitGrid->setSpan(0, 9 * byte + 1, 1, 8);
        auto* caption = new QTableWidgetItem(Translations::tr("IDS_VCI_BYTEN").arg(byte));
        caption->setTextAlignment(Qt::AlignCenter);
        BitGrid->setItem(0, 9 * byte + 1, caption);
    }
    // The scroll bars are off, so the fixed size has to cover the whole grid: 73 cells of 11
    // pixels plus 4 give a width of 807.
    BitGrid->setFixedHeight(BitGrid->rowHeight(0) + BitGrid->rowHeight(BitRow) + 4);
    BitGrid->setFixedWidth(GridCells * CellWidth + 4);
    BitGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BitGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(BitGrid, 5, 0, 1, 7);
    return panel;
}

// The order must match the kinds array in LoadSignal, which pairs boxes and formats by index.
QList<QCheckBox*> TVCISetup::formatBoxes() const
{
    return {Unsigned_CheckBox, Signed_CheckBox, PseudoSigned_CheckBox, Float32_CheckBox, Float64_CheckBox};
}

// True when the logger is of the third generation and the module in this slot carries the logger's
// own serial number. The number is padded to six digits before the text comparison, so 1234 is
// compared as "001234".
bool TVCISetup::InternalInterface() const
{
    const TZAVO_Info& info = Context().Info;
    const QString serial = QStringLiteral("%1").arg(info.Module(Slot()).SerialNumber, 6, 10, QLatin1Char('0'));
    return Context().LoggerModel == ThirdGeneration && serial == Context().LoggerSerial;
}

// Order matters: the panel's visibility is set before the size is taken, the signal is loaded with
// m_ready false, and a single redraw follows once it is true.
void TVCISetup::FormShow()
{
    m_ready = false;
    const bool internal = InternalInterface();
    InternalVCI_GroupBox->setVisible(internal);
    // 580 pixels become 696 on a wide screen and 785 become 942; the layout's own size hint wins
    // where it is larger.
    double width = internal ? WideWidth : NarrowWidth;
    if (Context().WideScreen)
        width *= WideScreenFactor;
    resize(std::max(int(width), sizeHint().width()), sizeHint().height());
    // Separators are painted here because the redraw skips every ninth cell.
    for (int cell = 0; cell < GridCells; cell += 9)
        BitGrid->item(BitRow, cell)->setBackground(SeparatorColour);
    LoadSignal();
    FillChannelFrame();
    m_ready = true;
    Start_EditChange();
    // Comes last, because filling the identifier and the redraw both mark the frame as changed,
    // and a freshly loaded channel has nothing to write.
    Frame().SetChanged(false);
}

// Parameters 1 to 4 of the channel hold the packed signal. Start and length are filled with their
// signals blocked; the identifier and DLC edits still report to the frame, which FormShow resets
// afterwards.
void TVCISetup::LoadSignal()
{
    const TModuleChannel& channel = Channel();
    std::array<std::uint16_t, 4> words{};
    for (int i = 0; i < 4; ++i)
        words[static_cast<std::size_t>(i)] = channel.GetParameter(i + 1);
    const TVehicleSignal signal = FromWords(words);
    const QSignalBlocker blockStart(Start_Edit);
    const QSignalBlocker blockLength(Length_Edit);
    Start_Edit->setText(QString::number(signal.Start));
    Length_Edit->setText(QString::number(signal.Length));
    // Eight upper-case hex digits with leading zeros: 0x7DF is shown as 000007DF.
    VehicleID_Edit->setText(QStringLiteral("%1").arg(signal.Identifier, 8, 16, QLatin1Char('0')).toUpper());
    DLC_Edit->setText(signal.DLC > 0 ? QString::number(signal.DLC) : QString());
    Id29_CheckBox->setChecked(signal.Extended);
    Id11_CheckBox->setChecked(!signal.Extended);
    const QList<QCheckBox*> boxes = formatBoxes();
    const Format kinds[] = {Format::Unsigned, Format::Signed, Format::PseudoSigned, Format::Float32, Format::Float64};
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(kinds[i] == signal.Kind);
    Intel_CheckBox->setChecked(signal.Intel);
    Motorola_CheckBox->setChecked(!signal.Intel);
    // Applies the format's limits to the loaded values and sets the read-only states. The edits
    // stay blocked afterwards, since the inner blockers restore the state they found.
    Unsigned_CheckBoxChange();
}

// Unsigned is the fallback, so it is also the answer when no format box is ticked.
Format TVCISetup::format() const
{
    if (Signed_CheckBox->isChecked())
        return Format::Signed;
    if (PseudoSigned_CheckBox->isChecked())
        return Format::PseudoSigned;
    if (Float32_CheckBox->isChecked())
        return Format::Float32;
    if (Float64_CheckBox->isChecked())
        return Format::Float64;
    return Format::Unsigned;
}

bool TVCISetup::SettingsValid()
{
    bool ok = false;
    // An empty text fails the conversion too, so a missing identifier is reported in the same way
    // as an unreadable one.
    VehicleID_Edit->text().toUInt(&ok, 16);
    if (ok && Start_Edit->text().toInt() >= 0)
        return true;
    // Nothing is written without an identifier; the dialog stays as it is.
    (void)dialogs().message(this, MessageKind::Error, QString(),
                            Translations::tr("IDS_NOTINTEGER").arg(VehicleID_Edit->text()), QMessageBox::Ok);
    return false;
}

// The identifier is parsed before anything is written, so a failure leaves the channel's
// parameters as they were.
bool TVCISetup::StoreSignal(TModuleChannel& channel)
{
    bool ok = false;
    TVehicleSignal signal;
    signal.Identifier = VehicleID_Edit->text().toUInt(&ok, 16);
    if (!ok)
        return false;
    signal.Start = Start_Edit->text().toInt();
    signal.Length = Length_Edit->text().toInt();
    signal.Intel = Intel_CheckBox->isChecked();
    signal.Kind = format();
    // isHidden reflects the setVisible call in FormShow even while the dialog itself is not on
    // screen; isVisible would be false then, and DLC and identifier type would be lost. For other
    // modules both keep the defaults of TVehicleSignal.
    const bool internal = !InternalVCI_GroupBox->isHidden();
    if (internal) {
        signal.DLC = DLC_Edit->text().toInt();
        signal.Extended = Id29_CheckBox->isChecked();
    }
    const std::array<std::uint16_t, 4> words = Words(signal, internal);
    for (int i = 0; i < 4; ++i)
        channel.SetParameter(i + 1, words[static_cast<std::size_t>(i)]);
    return true;
}

// The scale is left untouched, and the result is false whether or not the signal was stored.
bool TVCISetup::StoreSettings(TModuleChannel& channel, float& /*scale*/)
{
    (void)StoreSignal(channel);
    return false;
}

// A cell without an item gives an invalid colour. A cleared bit cell gives the colour of an empty
// brush, which is black, so the two can be told apart.
QColor TVCISetup::CellColour(int cell) const
{
    const QTableWidgetItem* item = BitGrid->item(BitRow, cell);
    return item ? item->background().color() : QColor();
}

// Clears the bits first, so an incomplete or oversized entry leaves an empty grid instead of the
// previous signal. Does nothing while m_ready is false.
void TVCISetup::Start_EditChange()
{
    if (!m_ready)
        return;
    for (int cell = 0; cell < GridCells; ++cell)
        if (cell % 9 != 0)
            BitGrid->item(BitRow, cell)->setBackground(QBrush());
    bool startOk = false;
    bool lengthOk = false;
    const int start = Start_Edit->text().toInt(&startOk);
    const int length = Length_Edit->text().toInt(&lengthOk);
    // An edit that is empty in the middle of typing is no error: the change is withdrawn without a
    // message.
    if (!startOk || !lengthOk) {
        Frame().SetChanged(false);
        return;
    }
    // Start 60 with length 8 would end at 68, past the 64 bits of a message, and is refused; start
    // 56 with length 8 just fits.
    if (start + length > MessageBits) {
        (void)dialogs().message(this, MessageKind::Error, QString(), Translations::tr("IDS_SIGNAL_TOO_LARGE"),
                                QMessageBox::Ok);
        Frame().SetChanged(false);
        return;
    }
    // Which cells belong to the signal depends on the byte order, so a click on an order box has
    // to redraw as well. When BitCells gives no result, nothing is painted.
    const std::optional<QList<int>> cells = BitCells(start, length, Intel_CheckBox->isChecked());
    for (const int cell : cells.value_or(QList<int>()))
        BitGrid->item(BitRow, cell)->setBackground(SignalColour);
    Frame().SetChanged(!VehicleID_Edit->text().isEmpty());
}

// Makes check boxes behave like radio buttons. The click has already toggled the box, so clicking
// the ticked one would clear it; setting it again here keeps one box of the group ticked.
void TVCISetup::exclusiveClick(const QList<QCheckBox*>& group, QCheckBox* clicked)
{
    for (QCheckBox* box : group) {
        const QSignalBlocker blocker(box);
        box->setChecked(box == clicked);
    }
    Unsigned_CheckBoxChange();
    // Needed because Unsigned_CheckBoxChange may rewrite start and length with their signals
    // blocked.
    Start_EditChange();
}

// Brings the byte order label, start, length and read-only states in line with the ticked boxes.
// It does not redraw the grid; callers run Start_EditChange afterwards.
void TVCISetup::Unsigned_CheckBoxChange()
{
    Format_Label->setText(Intel_CheckBox->isChecked() ? Intel_CheckBox->text() : Motorola_CheckBox->text());
    const QSignalBlocker blockStart(Start_Edit);
    const QSignalBlocker blockLength(Length_Edit);
    // A 64-bit float fills the whole message, so start and length are forced to 0 and 64 and both
    // are locked.
    if (Float64_CheckBox->isChecked()) {
        Start_Edit->setText(QStringLiteral("0"));
        Length_Edit->setText(QStringLiteral("64"));
    } else if (Float32_CheckBox->isChecked()) {
        // A 32-bit float can start at bit 32 at the latest: 32 + 32 = 64 still fits and is kept,
        // while a start of 40 falls back to 0. The start stays editable, the length does not.
        if (Start_Edit->text().toInt() > 32)
            Start_Edit->setText(QStringLiteral("0"));
        Length_Edit->setText(QStringLiteral("32"));
    }
    Start_Edit->setReadOnly(Float64_CheckBox->isChecked());
    Length_Edit->setReadOnly(Float64_CheckBox->isChecked() || Float32_CheckBox->isChecked());
    if (m_ready)
        emit Frame().changed();
}

// Moves start or length by one within the message; a step beyond a limit is ignored. The new text
// triggers Start_EditChange through textChanged.
void TVCISetup::step(QLineEdit* edit, int delta)
{
    // setText also works on a read-only edit, so the lock of the float formats has to be tested
    // here.
    if (edit->isReadOnly())
        return;
    const int start = Start_Edit->text().toInt();
    const int length = Length_Edit->text().toInt();
    const int maxLength = Float64_CheckBox->isChecked() ? MessageBits : 32;
    if (edit == Start_Edit) {
        // With start 56 and length 8 the sum is already 64, so a step up is refused until the
        // length is reduced.
        if ((delta < 0 && start > 0) || (delta > 0 && start < 63 && start + length < MessageBits))
            edit->setText(QString::number(start + delta));
    } else if ((delta < 0 && length > 1) || (delta > 0 && length < maxLength && length + start < MessageBits)) {
        edit->setText(QString::number(length + delta));
    }
}

// Fills the widgets in the order format, start and length, then the float limits, with m_ready
// false throughout, so a single check and redraw at the end sees the finished record.
void TVCISetup::SelectRecord(const TDataBaseInfo& record)
{
    bool ok = false;
    // The identifier is decimal text whose bit 31 marks a 29-bit identifier. 2147483904 is
    // 0x80000100: the 29-bit box is ticked and the edit shows 00000100.
    const qulonglong id = record.Identifier.toULongLong(&ok);
    m_ready = false;
    if (!InternalVCI_GroupBox->isHidden()) {
        DLC_Edit->setText(QString::number(record.DLC));
        Id29_CheckBox->setChecked((id & 0x80000000ULL) != 0);
        Id11_CheckBox->setChecked((id & 0x80000000ULL) == 0);
    }
    VehicleID_Edit->setText(QStringLiteral("%1").arg(id & 0x1FFFFFFFULL, 8, 16, QLatin1Char('0')).toUpper());
    // Anything but this word, in whatever case, selects the other byte order.
    const bool intel = record.ByteOrder.toLower() == QLatin1String("intel");
    Intel_CheckBox->setChecked(intel);
    Motorola_CheckBox->setChecked(!intel);
    const bool isSigned = record.Sign.toLower() == QLatin1String("signed");
    // A float flag outranks the sign, so neither integer box is ticked for a float. A record does
    // not select the pseudo-signed format.
    const bool isFloat = record.Float32 || record.Float64;
    Float64_CheckBox->setChecked(record.Float64);
    Float32_CheckBox->setChecked(record.Float32);
    PseudoSigned_CheckBox->setChecked(false);
    Signed_CheckBox->setChecked(isSigned && !isFloat);
    Unsigned_CheckBox->setChecked(!isSigned && !isFloat);
    TCorvantisChannel_Frame& frame = Frame();
    frame.Name_Edit->setText(record.Name);
    frame.Units_Edit->setText(record.Units);
    // Scale and offset keep the program's decimal separator whatever the file used.
    const QChar other = frame.Separator() == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    // Swaps the first foreign separator only: with a decimal point in the program, "0,125" becomes
    // "0.125". Text without one passes unchanged.
    const auto local = [&](QString text) {
        const qsizetype at = text.indexOf(other);
        if (at >= 0)
            text[at] = frame.Separator();
        return text;
    };
    frame.Scale_Edit->setText(local(record.Scale));
    frame.Offset_Edit->setText(local(record.Offset));
    {
        const QSignalBlocker blockStart(Start_Edit);
        const QSignalBlocker blockLength(Length_Edit);
        Start_Edit->setText(record.StartBit);
        Length_Edit->setText(record.Length);
    }
    // Runs after the record's start and length are in place, so the fixed values of a float format
    // override them; m_ready is still false, so it sends no change signal.
    Unsigned_CheckBoxChange();
    m_ready = true;
    Start_EditChange();
}

void TVCISetup::DataBase_BtnClick()
{
    // The program's data folder at first, then where the last database came from (as long as this run lasts).
    static QString lastDatabaseFolder;
    const QString start = !lastDatabaseFolder.isEmpty() && QDir(lastDatabaseFolder).exists() ? lastDatabaseFolder
                                                                                               : ProgramFolders().root();
    const QString path = dialogs().openFileName(
        this, QString(), start, fileFilter(Translations::tr("IDS_VCI_FILTERVCI"), {QStringLiteral("vci")}) + QStringLiteral(";;") +
            fileFilter(Translations::tr("IDS_VCI_FILTERDBC"), {QStringLiteral("dbc")}));
    if (path.isEmpty())
        return;
    // Remembered before loading, so the folder is kept even if the file turns out to be
    // unreadable.
    lastDatabaseFolder = QFileInfo(path).absolutePath();
    LoadDatabase(path);
}

// The file type is settled before the file is touched. The whole content is read and split into
// lines here, and the browser receives the lines with the bare file name, the format flag and the
// slot.
void TVCISetup::LoadDatabase(const QString& path)
{
    if (VCIDatabase::TypeOf(path) == VCIDatabase::FileType::None) {
        (void)dialogs().message(this, MessageKind::Error, QString(), Translations::tr("IDS_INVALID_FILETYPE"),
                                QMessageBox::Ok);
        return;
    }
    QByteArray bytes;
    // Leaves in two ways: a successful open ends the loop, and giving up ends the load. OK in the
    // message tries again, for instance after another program has released the file.
    for (;;) {
        // A new object for each attempt, so the error text shown on giving up belongs to the last
        // attempt.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
            break;
        }
        const QString text = Translations::tr("IDS_CANTOPEN") + QLatin1Char(' ') + path + QLatin1Char(' ') +
                             Translations::tr("IDS_EXCLUSIVELY");
        if (dialogs().message(this, MessageKind::Error, Translations::tr("IDS_VCI_OPENERROR"), text,
                              QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
            continue;
        // Given up: the user learns why the file could not be read, and the load ends there.
        (void)dialogs().message(this, MessageKind::Error, QString(),
                                Translations::tr("IDS_VCIDB_NOTREAD").arg(QDir::toNativeSeparators(path),
                                                                          file.errorString()),
                                QMessageBox::Ok);
        return;
    }
    const bool dbc = VCIDatabase::TypeOf(path) == VCIDatabase::FileType::Dbc;
    m_browser->Load(QFileInfo(path).fileName(), VCIDatabase::SplitLines(bytes), dbc, Slot());
}

// ---- bit rate ----

TVehicleBaudRate::TVehicleBaudRate(TModuleDialogContext& context, int slot, Calculator calculator, RateText rate,
                                   QWidget* parent)
    : QDialog(parent), m_context(context), m_slot(slot), m_calculator(std::move(calculator)), m_rate(std::move(rate))
{
    setWindowTitle(Translations::tr("IDS_VEHICLEBAUDRATE"));
    RadioGroup1 = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(this);
    const QStringList items{QStringLiteral("1 MBit"), QStringLiteral("500 KBit"), QStringLiteral("250 KBit"),
                            QStringLiteral("125 KBit"), Translations::tr("IDS_OTHER")};
    // The button id is the item's index; BitRateChoice, BitRateBytes and OtherBitRate are used
    // with the same numbering, so the order of the items must not change on its own.
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i]);
        RadioGroup1->addButton(button, i);
        layout->addWidget(button);
    }
    Button1 = new QPushButton(Translations::tr("IDS_VCI_CHANGE"));
    layout->addWidget(Button1);
    // Needs the buttons to exist, because it ticks one of them by id.
    FormShow();
    connect(RadioGroup1, &QButtonGroup::idClicked, this, &TVehicleBaudRate::RadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &TVehicleBaudRate::Button1Click);
}

// Configuration bytes 1 and 2 decide which button is ticked. For a rate outside the four fixed
// ones, the last button also shows the value in KBit, provided a rate function was passed in.
void TVehicleBaudRate::FormShow()
{
    const TCorvantisModule& module = m_context.Info.Module(m_slot);
    const int choice = BitRateChoice(module.GetConfigByte(1), module.GetConfigByte(2));
    RadioGroup1->button(choice)->setChecked(true);
    if (choice == OtherBitRate && m_rate)
        RadioGroup1->button(OtherBitRate)
            ->setText(Translations::tr("IDS_OTHER") + QStringLiteral(" - ") +
                      m_rate(module.Kind, module.GetConfigByte(1), module.GetConfigByte(2)) + QStringLiteral(" KBit"));
}

// Starts from the module's current pair. A fixed rate replaces it; otherwise the calculator may.
// Without a calculator, or when it returns nothing, the current pair is written again.
void TVehicleBaudRate::RadioGroup1Click(int item)
{
    const TCorvantisModule& module = m_context.Info.Module(m_slot);
    std::array<std::uint8_t, 2> bytes{module.GetConfigByte(1), module.GetConfigByte(2)};
    if (const auto pair = BitRateBytes(item)) {
        bytes = *pair;
    } else if (m_calculator) {
        if (const auto chosen = m_calculator(module.Kind, bytes[0], bytes[1], this))
            bytes = *chosen;
    }
    // Blocks further clicks in the dialog while the write and its messages run, so a second choice
    // cannot start in between.
    setEnabled(false);
    // The model takes the bytes only when the module confirmed them.
    ShowLinkMessages(m_context.Ops.WriteVehicleBitRate(m_slot, bytes[0], bytes[1]), this);
    setEnabled(true);
    // Closes the dialog whatever the write reported; the messages have been shown by then.
    accept();
}

// setChecked does not send idClicked, so the handler is called directly to open the calculator and
// write the result.
void TVehicleBaudRate::Button1Click()
{
    RadioGroup1->button(OtherBitRate)->setChecked(true);
    RadioGroup1Click(OtherBitRate);
}
