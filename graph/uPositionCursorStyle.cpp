/*
 * Builds one row per run with a symbol list and a colour button, and keeps the choices until the
 * caller collects them. The symbols live in the combo boxes and are read back on request, while
 * the colours live in an array that each button click updates. Both getters give the current edits
 * even after Cancel, so the caller must check the dialog's result before using them.
 */
#include "uPositionCursorStyle.h"

#include "platform/Translations.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TPositionCursorStyleForm::TPositionCursorStyleForm(const std::array<int, RunCount + 1>& styles,
                                                   const std::array<QRgb, RunCount + 1>& colours,
                                                   QWidget* parent)
    : QDialog(parent), m_colours(colours)
{
    setWindowTitle(Translations::tr("IDS_POSCURSORSTYLE"));
    auto* grid = new QGridLayout(this);
    // The position in this list is the style number handed in and out, so the order must stay and
    // a new entry also needs the clamp below widened.
    const char* names[] = {"IDS_PS_RECTANGLE", "IDS_PS_CIRCLE",    "IDS_PS_TRIANGLE", "IDS_PS_DOWNTRIANGLE",
                           "IDS_PS_CROSS",     "IDS_PS_DIAGCROSS", "IDS_PS_STAR",     "IDS_PS_DIAMOND",
                           "IDS_PS_SMALLDOT",  "IDS_PS_NOTHING"};
    for (int r = 1; r <= RunCount; ++r) {
        grid->addWidget(new QLabel(Translations::tr("IDS_RUN") + QLatin1Char(' ') + QString::number(r), this),
                        r, 0);
        auto* box = new QComboBox(this);
        for (const char* name : names)
            box->addItem(Translations::tr(name));
        // A style outside the list is pulled to its nearest end: 12 selects entry 9, -1 selects
        // entry 0.
        box->setCurrentIndex(std::clamp(styles[size_t(r)], 0, 9));
        grid->addWidget(box, r, 1);
        m_boxes[size_t(r)] = box;
        auto* button = new QPushButton(this);
        button->setFixedWidth(40);
        grid->addWidget(button, r, 2);
        m_buttons[size_t(r)] = button;
        // Needs the button already stored in m_buttons, since SetColour paints it.
        SetColour(r, colours[size_t(r)]);
        // The run number is captured by value because the loop variable is gone when the click
        // arrives.
        connect(button, &QPushButton::clicked, this, [this, r] {
            const QColor chosen =
                QColorDialog::getColor(QColor::fromRgba(m_colours[size_t(r)] | 0xFF000000), this);
            // A cancelled colour dialog returns an invalid colour, which leaves the run's colour
            // as it was.
            if (chosen.isValid()) SetColour(r, chosen.rgba());
        });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, RunCount + 1, 0, 1, 3);
}

std::array<int, RunCount + 1> TPositionCursorStyleForm::Styles() const
{
    std::array<int, RunCount + 1> styles{};
    for (int r = 1; r <= RunCount; ++r)
        styles[size_t(r)] = m_boxes[size_t(r)]->currentIndex();
    return styles;
}

void TPositionCursorStyleForm::SetColour(int run, QRgb colour)
{
    // Index 0 is an unused slot with a null button, so it is refused along with numbers above
    // RunCount.
    if (run < 1 || run > RunCount) return;
    m_colours[size_t(run)] = colour;
    // The colour is stored as given, but the button shows it with full alpha: 0x00FF0000 appears
    // as solid red.
    m_buttons[size_t(run)]->setStyleSheet(
        QStringLiteral("background-color: %1").arg(QColor::fromRgba(colour | 0xFF000000).name()));
}
