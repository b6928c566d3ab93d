#pragma once
// The line graph's chart editor: the left axis range and, per line, its colour and width. OK takes the
// edits only when both axis boxes hold numbers (the dialog stays open otherwise); Cancel takes nothing.
#include "uLiveWindowModel.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

/// How one line is drawn.
struct TSeriesFormat {
    QString Title;
    QRgb Colour = 0; ///< stored Windows colour value
    int Width = 1;
    bool operator==(const TSeriesFormat&) const = default;
};

/// What the editor edits.
struct TChartFormat {
    TLineAxisRange LeftAxis;
    std::vector<TSeriesFormat> Series;
};

class TLiveChartEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxLineWidth = 10;

    explicit TLiveChartEditor(QWidget* parent = nullptr);

    void Fill(const TChartFormat& format);
    /// The edited format; nothing when an axis box holds no number. A reversed range comes back in order.
    [[nodiscard]] std::optional<TChartFormat> Edited() const;
    /// Fills, shows modally and returns the edited format after OK.
    std::optional<TChartFormat> Run(const TChartFormat& format);

    QTabWidget* Pages;
    QLineEdit* AxisMinimum;
    QLineEdit* AxisMaximum;
    QListWidget* SeriesList;
    QPushButton* ColourButton;
    QSpinBox* WidthBox;
    QPushButton* OkButton;
    QPushButton* CancelButton;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showSeries(int row);
    void chooseColour();
    void tryAccept();

    QLabel* m_maximumLabel;
    QLabel* m_minimumLabel;
    QLabel* m_widthLabel;
    std::vector<TSeriesFormat> m_series;
    std::optional<TChartFormat> m_result;
};
