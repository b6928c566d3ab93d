/*
 * Lets the user choose the channels and comments to save for one run slot. Tables of box names and
 * text keys produce most pages, and the same names link the boxes to their places in
 * TSaveChannels. Prepare loads slot, ticks and layout into the panel, Tick may add to them, and
 * Channels and Comments read the result back. The panel saves nothing itself: the Save item emits
 * saveRequested with the slot from the last Prepare.
 */
#include "TZAV_SavePanel.h"

#include "platform/Translations.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
using Boxes = std::vector<std::pair<const char*, const char*>>;

// Each pair is an object name and a translation key. The name is also what TSaveChannels::IndexOf
// looks up; a name it does not know gets a negative index, and its box is then silently left out
// of the loading and reading of ticks.
const Boxes MeasuredBoxes{{"Sats_CheckBox", "IDS_SAVE_SATS"},
                          {"Time_CheckBox", "IDS_SAVE_TIME"},
                          {"Lat_CheckBox", "IDS_SAVE_LAT"},
                          {"Long_CheckBox", "IDS_SAVE_LONG"},
                          {"Vel_CheckBox", "IDS_SAVE_VEL"},
                          {"Head_CheckBox", "IDS_SAVE_HEAD"},
                          {"Height_CheckBox", "IDS_SAVE_HEIGHT"},
                          {"ZVel_CheckBox", "IDS_SAVE_ZVEL"},
                          {"VelQuality_CheckBox", "IDS_SAVE_VELQUALITY"},
                          {"Event1_CheckBox", "IDS_SAVE_EVENT1"},
                          {"GPSLongacc_CheckBox", "IDS_SAVE_GPSLONGACC"},
                          {"GPSLatacc_CheckBox", "IDS_SAVE_GPSLATACC"},
                          {"GlonassSats_CheckBox", "IDS_SAVE_GLONASSSATS"},
                          {"GPSSats_CheckBox", "IDS_SAVE_GPSSATS"},
                          {"Yaw_CheckBox", "IDS_SAVE_YAW"},
                          {"LataccYaw_CheckBox", "IDS_SAVE_LATACCYAW"},
                          {"Yaw2_CheckBox", "IDS_SAVE_YAW2"},
                          {"LataccYaw2_CheckBox", "IDS_SAVE_LATACCYAW2"},
                          {"IMUKalmanFilterStatus_CheckBox", "IDS_SAVE_IMUKFSTATUS"}};
// Several captions are the same as on the measured page, but the names must differ, since the
// boxes of all table pages share one map.
const Boxes PreKalmanBoxes{{"_latitude_CheckBox", "IDS_SAVE_LAT"},        {"_longitude_CheckBox", "IDS_SAVE_LONG"},
                           {"_height_CheckBox", "IDS_SAVE_HEIGHT"},       {"_speed_CheckBox", "IDS_SAVE_VEL"},
                           {"_vertical_speed_CheckBox", "IDS_SAVE_VERTSPEED"}, {"_heading_CheckBox", "IDS_SAVE_HEAD"},
                           {"_pitch_CheckBox", "IDS_SAVE_PITCH"},         {"_roll_CheckBox", "IDS_SAVE_ROLL"},
                           {"_yaw_CheckBox", "IDS_SAVE_YAWANGLE"}};
const Boxes CalculatedBoxes{{"Dist_CheckBox", "IDS_SAVE_DIST"},
                            {"GPSDist_CheckBox", "IDS_SAVE_GPSDIST"},
                            {"IncTime_CheckBox", "IDS_SAVE_INCTIME"},
                            {"XY_CheckBox", "IDS_SAVE_XY"},
                            {"LongG_CheckBox", "IDS_SAVE_LONGG"},
                            {"LatG_CheckBox", "IDS_SAVE_LATG"},
                            {"RelHeight_CheckBox", "IDS_SAVE_RELHEIGHT"},
                            {"AbsHead_CheckBox", "IDS_SAVE_ABSHEAD"},
                            {"Slip_CheckBox", "IDS_SAVE_SLIP"},
                            {"TurnRadius_CheckBox", "IDS_SAVE_TURNRADIUS"},
                            {"CentreLineDeviation_CheckBox", "IDS_SAVE_CLD"},
                            {"SolutionType_CheckBox", "IDS_SAVE_SOLUTIONTYPE"}};
const Boxes VideoBoxes{{"VideoData_CheckBox", "IDS_SAVE_VIDEODATA"},
                       {"aviFileIndex_CheckBox", "IDS_SAVE_FILEINDEX"},
                       {"aviSyncTime_CheckBox", "IDS_SAVE_SYNCTIME"}};
// Boxes fill a column downwards before the next one starts: the 19 measured boxes take columns of
// 8, 8 and 3.
constexpr int RowsPerColumn = 8;
} // namespace

TZAV_SavePanel::TZAV_SavePanel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TZAV_SavePanel"));
    setWindowTitle(Translations::tr("IDS_SAVE"));
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    m_save = menu->addAction(Translations::tr("IDS_SAVE"));
    m_save->setObjectName(QStringLiteral("Save_Item"));
    m_close = menu->addAction(Translations::tr("IDS_CLOSE"));
    m_close->setObjectName(QStringLiteral("Close_Item"));
    layout->setMenuBar(menu);

    // Must exist before the page() calls, which use it as the parent of the new pages.
    m_pages = new QTabWidget(this);
    m_pages->addTab(page(QStringLiteral("IDS_MEASURED"), MeasuredBoxes), Translations::tr("IDS_MEASURED"));
    m_pages->addTab(page(QStringLiteral("IDS_PREKALMAN"), PreKalmanBoxes), Translations::tr("IDS_PREKALMAN"));
    m_pages->addTab(page(QStringLiteral("IDS_CALCULATED"), CalculatedBoxes), Translations::tr("IDS_CALCULATED"));
    auto* can = new QWidget(m_pages);
    auto* canGrid = new QGridLayout(can);
    for (int n = 1; n <= CANChannelCount; ++n) {
        auto* box = new QCheckBox(QString::number(n), can);
        box->setObjectName(QStringLiteral("CAN%1_CheckBox").arg(n));
        // Channel numbers start at 1, grid cells and m_modules at 0: channel 9 gives 8 % 8 = row 0
        // and 8 / 8 = column 1.
        canGrid->addWidget(box, (n - 1) % RowsPerColumn, (n - 1) / RowsPerColumn);
        m_modules[size_t(n - 1)] = box;
    }
    m_pages->addTab(can, Translations::tr("IDS_CAN"));
    m_pages->addTab(page(QStringLiteral("IDS_VIDEO"), VideoBoxes), Translations::tr("IDS_VIDEO"));
    m_comments = new QPlainTextEdit(m_pages);
    m_comments->setObjectName(QStringLiteral("CommentsBox"));
    m_pages->addTab(m_comments, Translations::tr("IDS_COMMENTS"));
    layout->addWidget(m_pages);

    // The video file index and sync time travel together under "Video Data".
    Box(QStringLiteral("aviFileIndex_CheckBox"))->setVisible(false);
    Box(QStringLiteral("aviSyncTime_CheckBox"))->setVisible(false);
    // These two are hidden but stay in the map, so ticks given to Prepare still come back from
    // Channels.
    Box(QStringLiteral("Yaw2_CheckBox"))->setVisible(false);
    Box(QStringLiteral("LataccYaw2_CheckBox"))->setVisible(false);
    // clicked is emitted for the user's action, not for setChecked. Prepare can therefore set the
    // three video boxes one by one without this handler overwriting the two hidden ones.
    connect(Box(QStringLiteral("VideoData_CheckBox")), &QCheckBox::clicked, this, [this](bool checked) {
        Box(QStringLiteral("aviFileIndex_CheckBox"))->setChecked(checked);
        Box(QStringLiteral("aviSyncTime_CheckBox"))->setChecked(checked);
    });
    // The slot is read when the item is triggered, so the last Prepare counts and not the value at
    // construction.
    connect(m_save, &QAction::triggered, this, [this] { emit saveRequested(m_slot); });
    connect(m_close, &QAction::triggered, this, &QDialog::close);
}

QWidget* TZAV_SavePanel::page(const QString& titleKey, const Boxes& boxes)
{
    auto* widget = new QWidget(m_pages);
    widget->setObjectName(titleKey);
    auto* grid = new QGridLayout(widget);
    int row = 0;
    for (const auto& [name, key] : boxes) {
        auto* box = new QCheckBox(Translations::tr(key), widget);
        box->setObjectName(QLatin1String(name));
        grid->addWidget(box, row % RowsPerColumn, row / RowsPerColumn);
        // A second box with the same name would replace the first here, and the first would no
        // longer be loaded or read.
        m_boxes[name] = box;
        ++row;
    }
    return widget;
}

// Table boxes come from the map. The CAN boxes are not in it and are found by object name, such as
// "CAN5_CheckBox". An unknown name gives nullptr.
QCheckBox* TZAV_SavePanel::Box(const QString& name) const
{
    const auto it = m_boxes.find(name.toStdString());
    if (it != m_boxes.end())
        return it->second;
    return findChild<QCheckBox*>(name);
}

// Call this before showing the panel for a slot. The general loop comes first, because the lines
// after it overrule some of its ticks. The comments are not touched; SetComments fills them.
void TZAV_SavePanel::Prepare(int slot, const TSaveChannels& ticks, const TSavePanelLayout& layout)
{
    m_slot = slot;
    for (const auto& [name, box] : m_boxes) {
        const int index = TSaveChannels::IndexOf(name.c_str());
        if (index >= 0)
            box->setChecked(ticks.Standard[size_t(index)]);
    }
    // The visible video box takes its state from the file index tick, as it stands for the hidden
    // pair.
    Box(QStringLiteral("VideoData_CheckBox"))->setChecked(ticks.Ticked("aviFileIndex_CheckBox"));
    QCheckBox* relative = Box(QStringLiteral("RelHeight_CheckBox"));
    relative->setVisible(layout.RelativeHeightShown);
    // Starts unticked whatever the ticks say, so a hidden box cannot carry an old choice into the
    // save.
    relative->setChecked(false);
    Box(QStringLiteral("XY_CheckBox"))->setText(Translations::tr(layout.XYInFeet ? "IDS_XYFEET" : "IDS_SAVE_XY"));
    for (int n = 1; n <= CANChannelCount; ++n) {
        QCheckBox* box = m_modules[size_t(n - 1)];
        // With a ModuleCount of 3, box 4 is hidden and unticked even if its tick is set. Names are
        // read for hidden boxes too, so ModuleNames needs an entry for all CANChannelCount
        // channels.
        const bool shown = n <= layout.ModuleCount;
        box->setText(layout.ModuleNames[size_t(n - 1)]);
        box->setVisible(shown);
        box->setChecked(shown && ticks.Modules[size_t(n - 1)]);
    }
}

// Standard boxes count when ticked, shown or not, which is how the hidden video pair gets through.
// A module box must also have its row.
TSaveChannels TZAV_SavePanel::Channels() const
{
    TSaveChannels channels;
    for (const auto& [name, box] : m_boxes) {
        const int index = TSaveChannels::IndexOf(name.c_str());
        if (index >= 0)
            channels.Standard[size_t(index)] = box->isChecked();
    }
    for (int n = 1; n <= CANChannelCount; ++n) {
        const QCheckBox* box = m_modules[size_t(n - 1)];
        // isHidden looks at the box's own state. isVisible would drop the ticks whenever another
        // tab is in front.
        channels.Modules[size_t(n - 1)] = box->isChecked() && !box->isHidden();
    }
    return channels;
}

// Only adds ticks: a box that is already ticked stays so when extra lacks it, and the module boxes
// are left as they are.
void TZAV_SavePanel::Tick(const TSaveChannels& extra)
{
    for (const auto& [name, box] : m_boxes) {
        const int index = TSaveChannels::IndexOf(name.c_str());
        if (index >= 0 && extra.Standard[size_t(index)])
            box->setChecked(true);
    }
}

QStringList TZAV_SavePanel::Comments() const
{
    // Splitting an empty text gives one empty line, which the loop removes, so an empty page
    // returns an empty list. Blank lines are dropped at the end only: "Run 1", "", "Wet", ""
    // becomes "Run 1", "", "Wet".
    QStringList lines = m_comments->toPlainText().split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// Replaces the whole text. Blank lines at the end of the list are shown but do not come back from
// Comments.
void TZAV_SavePanel::SetComments(const QStringList& lines) { m_comments->setPlainText(lines.join(QLatin1Char('\n'))); }
