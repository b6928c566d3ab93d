/*
 * Copies a range of run slot 0 into one of the graph's runs, and provides the dialog that asks
 * which run that is. The copy takes the channel samples first, standard and CAN alike, and then
 * the details kept with the file data. The two parts are independent: the dialog only returns a
 * number, which the copy accepts when it is 1 to 4.
 */
#include "uGraphOpenAs.h"

#include "core/uGlobal_Variables.h"
#include "platform/Translations.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace
{

void copyChannel(TChannelBase& channel, int first, int count, int run)
{
    const qint64 held = channel.GetLength(0);
    // A channel may hold fewer samples than the run. One that ends before the range is emptied in
    // the target, so no values of the run's previous content remain.
    if (held <= first) {
        (void)channel.SetLength(run, 0);
        return;
    }
    // A channel of 50 samples asked for 20 from index 40 gives its last 10.
    const int n = int(std::min<qint64>(count, held - first));
    if (!channel.SetLength(run, n)) return;
    for (int i = 0; i < n; ++i)
        channel.SetValueFromDouble(run, i, channel.ValueAsDouble(0, first + i));
}

} // namespace

bool CopyReportRangeToRun(TGlobalVariables& globals, int first, int last, int run)
{
    TFileData& files = globals.FileData;
    const int held = files.GetSampleCount(0);
    if (run < 1 || run > 4 || held <= 0) return false;
    // With 100 samples held, a range of 90 to 250 becomes 90 to 99, which is 10 samples.
    first = std::clamp(first, 0, held - 1);
    last = std::clamp(last, 0, held - 1);
    if (first > last) return false;
    const int count = last - first + 1;
    for (TChannelBase* channel : globals.StandardChannel.All())
        copyChannel(*channel, first, count, run);
    for (int k = 1; k <= CANChannelCount; ++k)
        if (TCANChannelData* channel = globals.CANChannel(k)) copyChannel(*channel, first, count, run);
    QString text;
    files.SetSampleCount(run, count);
    files.SetLogRate(run, files.GetLogRate(0));
    if (files.GetFileName(0, text)) files.SetFileName(run, text);
    if (files.GetVideoFileName(0, text)) files.SetVideoFileName(run, text);
    files.SetTrackOffsetX(run, files.GetTrackOffsetX(0));
    files.SetTrackOffsetY(run, files.GetTrackOffsetY(0));
    files.VideoFiles[size_t(run)] = files.VideoFiles[0];
    files.FirstVideoIndex[size_t(run)] = files.FirstVideoIndex[0];
    return true;
}

TOpenAsDialog::TOpenAsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Translations::tr("IDS_OPENAS"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    const std::pair<const char*, int> buttons[] = {
        {"IDS_MAINRUN", 1}, {"IDS_COMP1", 2}, {"IDS_COMP2", 3}, {"IDS_COMP3", 4}, {"IDS_CANCEL", 0}};
    for (const auto& [key, run] : buttons) {
        auto* button = new QPushButton(Translations::tr(key), this);
        button->setFixedSize(100, 25);
        button->setObjectName(QStringLiteral("OpenAs%1").arg(run));
        layout->addWidget(button, 0, Qt::AlignHCenter);
        // The run number is copied into the lambda because the loop's binding is gone by the time
        // a button is clicked. Cancel also ends in accept(), with run 0, so callers must test
        // Run() and not the dialog's result code.
        connect(button, &QPushButton::clicked, this, [this, r = run] {
            m_run = r;
            accept();
        });
    }
    resize(170, 200);
}
