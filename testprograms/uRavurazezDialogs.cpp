/*
 * Builds the windows for editing five test ranges, for watching two accelerations as a moving dot
 * and for choosing a replay file's sample rate. The range editor works on a copy: its constructor
 * fills the fields from the caller's ranges, and accept turns the text back through FixUp, checks
 * each range and replaces the copy once all five pass. The caller therefore reads the ranges after
 * an accepted result. The dot window computes nothing and shows the last position passed to it.
 */
#include "uRavurazezDialogs.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <qcustomplot.h>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace TestPrograms
{

TEnterTestRangeForm::TEnterTestRangeForm(const std::array<TTestRange, 5>& ranges, QWidget* parent)
    : QDialog(parent), m_ranges(ranges)
{
    setObjectName(QStringLiteral("TEnterTestRangeForm"));
    setWindowTitle(Translations::tr("IDS_RZ_CUSTOMRANGE"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(Translations::tr("IDS_RZ_STARTSPEED"), this), 0, 1);
    grid->addWidget(new QLabel(Translations::tr("IDS_RZ_ENDSPEED"), this), 0, 2);
    grid->addWidget(new QLabel(Translations::tr("IDS_RZ_INCREMENT"), this), 0, 3);
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(new QLabel(QString::number(r + 1), this), r + 1, 0);
        const TTestRange& range = ranges[size_t(r)];
        const std::array<int, 3> values{range.StartSpeed, range.EndSpeed, range.Increment};
        for (int c = 0; c < 3; ++c) {
            auto* edit = new QLineEdit(QString::number(values[size_t(c)]), this);
            // Rows count from 1 and columns from 0 here, so the increment of the third range is
            // Range3_2. Columns 0, 1 and 2 are start, end and increment, the order in which accept
            // reads them back.
            edit->setObjectName(QStringLiteral("Range%1_%2").arg(r + 1).arg(c));
            Edits[size_t(r)][size_t(c)] = edit;
            grid->addWidget(edit, r + 1, c + 1);
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TEnterTestRangeForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 6, 0, 1, 4);
}

// Typed 50, 48 and a blank increment become 50, 40 and 10: the blank reads as 0 and turns into 10,
// and 48 lies above 50 - 10.
TTestRange TEnterTestRangeForm::FixUp(const QString& start, const QString& end, const QString& increment)
{
    TTestRange range{start.trimmed().toInt(), end.trimmed().toInt(), increment.trimmed().toInt()};
    // The increment is settled first because the limit for the end speed is computed from it.
    if (range.Increment == 0)
        range.Increment = 10;
    if (range.EndSpeed > range.StartSpeed - range.Increment)
        range.EndSpeed = range.StartSpeed - range.Increment;
    return range;
}

void TEnterTestRangeForm::accept()
{
    // Collected aside, so that a refusal at range 4 leaves m_ranges as it was although ranges 1 to
    // 3 passed.
    std::array<TTestRange, 5> ranges;
    for (int r = 0; r < 5; ++r) {
        const auto& e = Edits[size_t(r)];
        ranges[size_t(r)] = FixUp(e[0]->text(), e[1]->text(), e[2]->text());
        // A range the tests cannot run is refused here instead of turning into no bands or into thousands;
        // so is an end speed typed at or above the start speed, which the fix-up would make another range.
        const bool reversed = e[1]->text().trimmed().toInt() >= e[0]->text().trimmed().toInt();
        // Typed 50 and 60 with increment 10 already stand as 50 and 40 in ranges, so the reversal
        // can be seen in the text alone.
        const QString problem =
            reversed ? Translations::tr("IDS_RZ_RANGEINVALID") : RangeProblem(ranges[size_t(r)]);
        if (!problem.isEmpty()) {
            dialogs().message(this, MessageKind::Warning, windowTitle(),
                              problem + QStringLiteral(" (") + QString::number(r + 1) + QLatin1Char(')'),
                              QMessageBox::Ok);
            // Leaving without QDialog::accept keeps the window open with the typed text, ready to
            // be corrected.
            return;
        }
    }
    m_ranges = ranges;
    QDialog::accept();
}

TAlignmentAidForm::TAlignmentAidForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAlignmentAidForm"));
    setWindowTitle(Translations::tr("IDS_RZ_ALIGNMENTAID"));
    auto* layout = new QVBoxLayout(this);
    m_chart = new QCustomPlot(this);
    m_chart->setMinimumSize(320, 320);
    m_chart->xAxis->setRange(-0.1, 0.1);
    m_chart->yAxis->setRange(-0.1, 0.1);
    QCPGraph* centre = m_chart->addGraph();
    centre->setLineStyle(QCPGraph::lsNone);
    centre->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, Qt::red, 40));
    centre->setData({0.0}, {0.0});
    // Added after the centre circle, so the dot is drawn on top of it.
    m_point = m_chart->addGraph();
    m_point->setLineStyle(QCPGraph::lsNone);
    m_point->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, Qt::blue, Qt::blue, 8));
    layout->addWidget(m_chart);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(ok);
}

// The first value goes to the horizontal axis and the second to the vertical one. setData replaces
// the previous point, so the dot leaves no trail.
void TAlignmentAidForm::MovePoint(double y, double x)
{
    m_point->setData({y}, {x});
    m_chart->replot(QCustomPlot::rpQueuedReplot);
}

TSampleRateForm::TSampleRateForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSampleRateForm"));
    setWindowTitle(Translations::tr("IDS_RZ_SAMPLERATE"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(Translations::tr("IDS_RZ_SAMPLERATEOFFILE"), this);
    auto* inner = new QVBoxLayout(group);
    Rate20 = new QRadioButton(QStringLiteral("20Hz"), group);
    Rate100 = new QRadioButton(QStringLiteral("100Hz"), group);
    Rate100->setChecked(true);
    inner->addWidget(Rate20);
    inner->addWidget(Rate100);
    layout->addWidget(group);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    // Closing the window without OK counts as rejected, and the load then ends before a file is
    // asked for.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);
    // Wide enough for the caption beside a window manager's buttons.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
}

int TSampleRateForm::SampleRate() const
{
    return Rate20->isChecked() ? 20 : 100;
}

} // namespace TestPrograms
