/*
 * Presents one set of calibration readings and judges it. Instance makes the window when there is
 * none, and the destructor clears the shared pointer so that a new one can follow. ShowResults
 * builds the cells through readingItem, which paints a reading outside its limits red, and works
 * out the verdict from that paint. It fills the window without showing it, so that step is the
 * caller's.
 */
#include "setupforms/uIntADCalResults.h"

#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A plain pointer to the one window; if the destructor did not clear it, it would dangle after a
// close.
TIntADCalResults* instance = nullptr;
constexpr int Decimals = 3;

QTableWidgetItem* readingItem(double value, double low, double high)
{
    auto* item = new QTableWidgetItem(RegionalSettings::ShownNumber(value, Decimals));
    // The limits themselves pass: with 4.9 to 5.1, a reading of 5.1 stays plain and 5.101 turns
    // red. The value is compared, not the text shown.
    if (value < low || value > high)
        item->setBackground(Qt::red);
    return item;
}

} // namespace

TIntADCalResults& TIntADCalResults::Instance()
{
    if (!instance)
        instance = new TIntADCalResults;
    // The reference holds only while the window is open, as closing deletes it.
    return *instance;
}

TIntADCalResults* TIntADCalResults::Existing()
{
    return instance;
}

TIntADCalResults::TIntADCalResults()
{
    setObjectName(QStringLiteral("TIntADCalResults"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Translations::tr("IDS_INTADCAL_CAPTION"));
    m_grid = new QTableWidget(4, 2, this);
    m_grid->setObjectName(QStringLiteral("AdvStringGrid1"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("5 V"), QStringLiteral("12 V")});
    m_grid->setVerticalHeaderLabels({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("Label5"));
    m_fiveMax = new QLabel(this);
    m_fiveMax->setObjectName(QStringLiteral("FiveMax_Label"));
    m_fiveMin = new QLabel(this);
    m_fiveMin->setObjectName(QStringLiteral("FiveMin_Label"));
    m_twelveMax = new QLabel(this);
    m_twelveMax->setObjectName(QStringLiteral("TwelveMax_Label"));
    m_twelveMin = new QLabel(this);
    m_twelveMin->setObjectName(QStringLiteral("TwelveMin_Label"));
    auto* close = new QPushButton(Translations::tr("IDS_CLOSE"), this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* limits = new QGridLayout;
    limits->addWidget(m_fiveMax, 0, 0);
    limits->addWidget(m_twelveMax, 0, 1);
    limits->addWidget(m_fiveMin, 1, 0);
    limits->addWidget(m_twelveMin, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(limits);
    layout->addWidget(m_verdict);
    layout->addWidget(close);
}

TIntADCalResults::~TIntADCalResults()
{
    if (instance == this)
        instance = nullptr;
}

bool TIntADCalResults::ShowResults(const TIntADCalReadings& r)
{
    bool pass = true;
    for (int channel = 0; channel < 4; ++channel) {
        QTableWidgetItem* five = readingItem(r.Five[std::size_t(channel)], r.FiveMin, r.FiveMax);
        QTableWidgetItem* twelve = readingItem(r.Twelve[std::size_t(channel)], r.TwelveMin, r.TwelveMax);
        // An item that readingItem left alone has no brush, so a background of whatever colour
        // counts as a failure; tinting good readings would turn the verdict to FAIL. One failure
        // keeps pass false for the remaining channels.
        pass = pass && five->background().style() == Qt::NoBrush && twelve->background().style() == Qt::NoBrush;
        // The table takes ownership and deletes the item of an earlier call.
        m_grid->setItem(channel, 0, five);
        m_grid->setItem(channel, 1, twelve);
    }
    m_fiveMax->setText(QStringLiteral("5 Volts Max = ") + RegionalSettings::ShownGeneral(r.FiveMax));
    m_fiveMin->setText(QStringLiteral("5 Volts Min = ") + RegionalSettings::ShownGeneral(r.FiveMin));
    m_twelveMax->setText(QStringLiteral("12 Volts Max = ") + RegionalSettings::ShownGeneral(r.TwelveMax));
    m_twelveMin->setText(QStringLiteral("12 Volts Min = ") + RegionalSettings::ShownGeneral(r.TwelveMin));
    m_verdict->setText(pass ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
    // A pass also removes the red that an earlier FAIL left on a reused window.
    m_verdict->setStyleSheet(pass ? QString() : QStringLiteral("color: red"));
    return pass;
}
