/*
 * Averages live headings on the circle and lets the user type, sample and apply a reference
 * heading. Messages reach TDeviationSetup through event(): a source change resets the window, a
 * live sample goes through newLiveData to the sampler, and lost communication changes the info
 * text. The sampler's average is written into the heading box, and the box's text change then
 * moves the compass, so typed and sampled headings take the same path. Nothing outside the window
 * changes until applyClick accepts the box's text, stores it in the globals and the registry, and
 * calls the hooks.
 */
#include "uDeviationSetup.h"

#include "core/uGlobal_Variables.h"
#include "core/uNumericalEdit.h"
#include "core/uRegistryRoutines.h"
#include "core/uSnapToMonitor.h"
#include "controls/CvCompass.h"
#include "platform/AppMessages.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace
{
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;
// Sums of unit vectors shorter than this cancel out: no direction can be told.
constexpr double NoDirection = 1e-9;

QString headingText(double value)
{
    return RegionalSettings::ShownNumber(value, 2);
}
} // namespace

// Leaves the remembered trigger state alone, so a trigger held on during a clear isn't taken for a
// new press.
void TDeviationSampler::Clear()
{
    m_sumSin = 0;
    m_sumCos = 0;
    m_count = 0;
}

bool TDeviationSampler::Add(double speedKnots, double heading)
{
    // Written as a negated >= so that a speed that is not a number is refused as well. One heading
    // that isn't finite would spoil both sums for good.
    if (!(speedKnots >= m_movingKnots) || !std::isfinite(heading)) return false;
    m_sumSin += std::sin(heading / DegreesPerRadian);
    m_sumCos += std::cos(heading / DegreesPerRadian);
    ++m_count;
    return true;
}

// Takes the direction of the summed unit vectors. 350 and 20 give 5, where a plain mean would give
// 185. For 350 and 340 atan2 yields -15, which becomes 345.
double TDeviationSampler::Average() const
{
    // Opposite headings such as 0 and 180 leave only rounding noise in the sums, whose angle means
    // nothing. The limit grows with the count, as the noise may do.
    if (m_count == 0 || std::hypot(m_sumSin, m_sumCos) < NoDirection * m_count) return 0;
    double mean = std::atan2(m_sumSin, m_sumCos) * DegreesPerRadian;
    if (mean < 0) mean += 360;
    // Rounding may carry a mean just below north up to 360, which the box refuses.
    return mean >= 360 ? 0 : mean;
}

// For off, on, on, off, on it returns true at the second and the last call. It has to see every
// sample, also while sampling is off, or a change would be missed.
bool TDeviationSampler::TriggerEdge(bool trigger)
{
    const bool edge = trigger && !m_lastTrigger;
    m_lastTrigger = trigger;
    return edge;
}

std::optional<double> ParseDeviationHeading(const QString& text)
{
    const std::optional<double> value = RegionalSettings::ReadNumber(text);
    // The test for a finite value is needed because a value that is not a number would pass both
    // comparisons. 0 and 359.99 are accepted, 360 is not.
    if (!value || !std::isfinite(*value) || *value < 0 || *value >= 360) return std::nullopt;
    return value;
}

// The moving threshold is copied into the sampler here, so a later change of the constant doesn't
// reach a window already open.
TDeviationSetup::TDeviationSetup(TGlobalVariables& globals, TDeviationHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), m_globals(globals), m_hooks(std::move(hooks)),
      m_sampler(globals.Constants.MovingThreshold)
{
    setObjectName(QStringLiteral("DeviationSetup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Translations::tr("IDS_DEVIATIONSETUP"));

    m_bar = new QMenuBar(this);
    const auto item = [this](const char* name, const char* key) {
        auto* action = m_bar->addAction(Translations::tr(key));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    m_apply = item("Apply_Item", "IDS_APPLY");
    m_autoSample = item("AutoSample_Item", "IDS_AUTOSAMPLE");
    m_autoSample->setCheckable(true);
    m_clearAverage = item("ClearAverage_Item", "IDS_CLEARAVERAGE");
    m_cancel = item("Cancel_Item", "IDS_CANCEL");
    // triggered is emitted for a click and for trigger() in newLiveData, but not for setChecked,
    // so sourceChanged can clear the check without running autoSampleClick.
    connect(m_autoSample, &QAction::triggered, this, &TDeviationSetup::autoSampleClick);
    connect(m_clearAverage, &QAction::triggered, this, &TDeviationSetup::clearAverageClick);
    connect(m_apply, &QAction::triggered, this, &TDeviationSetup::applyClick);
    connect(m_cancel, &QAction::triggered, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(m_bar);
    m_livePanel = new QFrame(this);
    m_livePanel->setFrameShape(QFrame::StyledPanel);
    m_livePanel->setMinimumHeight(28);
    // Lets the panel hold the keyboard focus, which autoSampleClick moves here while the box is
    // read-only.
    m_livePanel->setFocusPolicy(Qt::StrongFocus);
    m_info = new QLabel(m_livePanel);
    m_info->setObjectName(QStringLiteral("Info_Label"));
    layout->addWidget(m_livePanel);

    auto* grid = new QGridLayout;
    m_headingLabel = new QLabel(Translations::tr("IDS_ENTERAVERAGE"), this);
    m_headingLabel->setWordWrap(true);
    m_box = new TNumericalEdit(this);
    m_box->setObjectName(QStringLiteral("AverageHeading_Edit"));
    m_box->SetAllowNegative(false);
    m_box->setText(headingText(0));
    m_degrees = new QLabel(Translations::tr("IDS_DEGREES"), this);
    m_compass = new TCvCompass(this);
    m_compass->setMinimumSize(160, 160);
    m_compass->setNeedleColor(Qt::red);
    grid->addWidget(m_headingLabel, 0, 0, 1, 2);
    grid->addWidget(m_box, 1, 0);
    grid->addWidget(m_degrees, 1, 1);
    grid->addWidget(m_compass, 2, 0, 1, 2, Qt::AlignHCenter);
    layout->addLayout(grid);
    // Connected only now because headingEdited uses the compass, which didn't exist yet when the
    // box got its first text.
    connect(m_box, &QLineEdit::textChanged, this, &TDeviationSetup::headingEdited);

    // Its menu's items in the user's language widen it further as it shows.
    resize(DesignWidth + 20, 320);
    // The first fill takes the same way as a later change of source: through event() to
    // sourceChanged().
    postAppMessage(this, WM_SOURCECHANGED);
}

// The actions belong to the menu bar and are destroyed with the window, so the navigator must let
// go of them first.
TDeviationSetup::~TDeviationSetup()
{
    if (m_hooks.LinkNavigator) m_hooks.LinkNavigator({});
}

QList<QAction*> TDeviationSetup::MenuActions() const
{
    return {m_apply, m_autoSample, m_clearAverage, m_cancel};
}

// The three application messages end here. Activation is also passed on to QWidget, after the
// navigator has been given this window's commands.
bool TDeviationSetup::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == WM_SOURCECHANGED) {
        sourceChanged();
        return true;
    }
    if (type == WM_NEWLIVEDATA) {
        newLiveData();
        return true;
    }
    if (type == WM_NOCOMMS) {
        noComms();
        return true;
    }
    if (type == QEvent::WindowActivate && m_hooks.LinkNavigator)
        m_hooks.LinkNavigator(MenuActions());
    return QWidget::event(event);
}

void TDeviationSetup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::ControlModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TDeviationSetup::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Moves made before the window is shown are not snapped.
    if (isVisible()) SnapWindowAfterMove(*this, m_hooks.MainWindow, {});
}

void TDeviationSetup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centreInfo();
}

// Starts afresh with the stored heading, dropping the headings sampled so far. Without live data
// only typing is left, so the info text and auto sampling are switched off; otherwise the window
// reports no communication until a live sample replaces that text.
void TDeviationSetup::sourceChanged()
{
    m_sampler.Clear();
    m_autoSample->setChecked(false);
    m_box->setReadOnly(false);
    // The needle is zeroed before the text is set, since the text change may move it to the stored
    // heading through headingEdited.
    m_compass->setPosition(0);
    m_box->setText(headingText(m_globals.DeviationHeading));
    if (!m_globals.RealTimeMode) {
        m_info->hide();
        m_autoSample->setEnabled(false);
        return;
    }
    noComms();
    m_autoSample->setEnabled(true);
}

// Changes only the info text: sampling stays on if it was on, and the headings already taken are
// kept.
void TDeviationSetup::noComms()
{
    const bool edition3 = m_globals.Constants.Edition == 3;
    showInfo(Translations::tr(edition3 ? "IDS_NOCOMMS_TDLBOX" : "IDS_NOZAVOCONNECTED"), Qt::red);
}

void TDeviationSetup::newLiveData()
{
    if (!m_hooks.LiveSample) return;
    const TDeviationLiveSample sample = m_hooks.LiveSample();
    // The trigger comes first, and trigger() runs autoSampleClick at once. So the sample that
    // switches sampling on is already offered to the sampler, and the one that switches it off is
    // not.
    if (m_sampler.TriggerEdge(sample.Trigger)) m_autoSample->trigger();
    if (m_autoSample->isChecked()) {
        showInfo(Translations::tr("IDS_STOPAUTO"), Qt::red);
        // A sample below the moving threshold is dropped and the average stays as it was.
        // Switching sampling off and on again continues the same average, as only a clear or a
        // source change empties it.
        m_sampler.Add(sample.SpeedKnots, sample.Heading);
        m_box->setText(headingText(m_sampler.Average()));
    } else {
        showInfo(Translations::tr("IDS_STARTAUTO"), QColor(0, 128, 0));
    }
}

// The checkable action has already changed its state when this runs, so isChecked() gives the new
// one. While sampling, the box only displays the average and can't be edited.
void TDeviationSetup::autoSampleClick()
{
    const bool sampling = m_autoSample->isChecked();
    m_box->setReadOnly(sampling);
    m_box->setFocusPolicy(sampling ? Qt::NoFocus : Qt::StrongFocus);
    m_headingLabel->setText(Translations::tr(sampling ? "IDS_AVERAGEIS" : "IDS_ENTERAVERAGE"));
    QFont font = m_box->font();
    font.setBold(sampling);
    m_box->setFont(font);
    if (sampling)
        m_livePanel->setFocus();
    else
        m_box->setFocus();
    centreInfo();
}

void TDeviationSetup::clearAverageClick()
{
    // Auto sampling isn't switched off by this; if it is on, the average starts again with the
    // next heading taken.
    m_sampler.Clear();
    m_compass->setPosition(0);
    m_box->setText(headingText(0));
    m_box->setFocus();
}

// Runs for typed and for sampled text. Text that can't be read zeroes the needle without turning
// red, as it may be half typed; only applyClick marks it. 361 turns the box red at once, and 36
// puts the needle at 36.
void TDeviationSetup::headingEdited()
{
    const std::optional<double> read = RegionalSettings::ReadNumber(m_box->text());
    const bool ok = read.has_value();
    const double value = read.value_or(0.0);
    if (!ok) {
        m_compass->setPosition(0);
        setBoxColour(Qt::white);
    } else if (value >= 360) {
        m_compass->setPosition(0);
        setBoxColour(Qt::red);
    } else {
        m_compass->setPosition(value);
        setBoxColour(Qt::white);
    }
}

// A refused heading leaves the window open and stored values untouched, with the box red until its
// text next changes.
void TDeviationSetup::applyClick()
{
    const std::optional<double> heading = ParseDeviationHeading(m_box->text());
    if (!heading) {
        setBoxColour(Qt::red);
        m_box->setFocus();
        return;
    }
    // Stored before the hooks are called, because they recompute the deviation from the new
    // heading.
    m_globals.DeviationHeading = *heading;
    RegistryRoutines.FloatValue(QStringLiteral("\\Options\\"), QStringLiteral("Deviation Heading"), *heading,
                                RegistryWrite, false);
    if (m_hooks.ResetTriggerDistance) m_hooks.ResetTriggerDistance();
    if (m_hooks.RecalcCentreLineDeviation) m_hooks.RecalcCentreLineDeviation();
    // Comes last because closing also deletes the window.
    close();
}

void TDeviationSetup::showInfo(const QString& text, const QColor& colour)
{
    QPalette palette = m_info->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_info->setPalette(palette);
    m_info->setText(text);
    // Needed because sourceChanged hides the label when there is no live data.
    m_info->show();
    centreInfo();
}

// The label stands in no layout, so it must be placed by hand after each change of its text or of
// the window's size. A label 100 wide in a panel 400 wide goes to x = 150.
void TDeviationSetup::centreInfo()
{
    // A resize event may come before the constructor has made these two.
    if (!m_info || !m_livePanel) return;
    m_info->adjustSize();
    m_info->move((m_livePanel->width() - m_info->width()) / 2, (m_livePanel->height() - m_info->height()) / 2);
}

void TDeviationSetup::setBoxColour(const QColor& colour)
{
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Base, colour);
    m_box->setPalette(palette);
}

// The window has no parent and deletes itself when closed, so a caller that keeps the pointer must
// not use or delete it after that.
TDeviationSetup* zavoMakeDeviationSetup(TGlobalVariables& globals, TDeviationHooks hooks)
{
    return new TDeviationSetup(globals, std::move(hooks));
}
