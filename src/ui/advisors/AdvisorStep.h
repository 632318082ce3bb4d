#pragma once

#include <QWidget>

#include <vector>

class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace quarvex::ui {

// One step page of an advisor: a frame headed by the step's name (" Selling Price "), its
// explanatory lines, the step's own controls under them, and the step counter ("1/5") in the
// corner, which the wizard sets when it counts its steps.
class AdvisorStep : public QWidget {
    Q_OBJECT
public:
    AdvisorStep(const QString& heading, const QStringList& explanations, QWidget* parent = nullptr);

    QGroupBox* Frame() const { return frame_; }
    std::size_t ExplanationCount() const { return explanations_.size(); }
    QLabel* Explanation(std::size_t line) const { return explanations_.at(line); }
    QLabel* Counter() const { return counter_; }
    // Where the step's own controls go, under the explanations.
    QVBoxLayout* Body() const { return body_; }

    // "step/count", 1-based.
    void SetCounter(int step, int count);

private:
    QGroupBox* frame_ = nullptr;
    std::vector<QLabel*> explanations_;
    QVBoxLayout* body_ = nullptr;
    QLabel* counter_ = nullptr;
};

} // namespace quarvex::ui
