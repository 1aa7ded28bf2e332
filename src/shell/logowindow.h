#pragma once
// The logo window: a rectangle grows from its centre when it opens, and four
// seconds later the first logo dissolves into the second.
#include <QElapsedTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace zp {

class Dissolve;

class LogoWindow : public QWidget
{
    Q_OBJECT
public:
    explicit LogoWindow(QWidget *parent = nullptr);
    ~LogoWindow() override;

    // One second of the timer: counts, and at the fourth starts the dissolve.
    void tick();
    int seconds() const { return seconds_; }
    // Ends a running dissolve at once with the whole picture in place.
    void finishDissolve();
    bool dissolveRunning() const;
    // The opening's step (0 before, kExplodeSteps when done).
    int explodeStep() const { return explodeStep_; }

    static constexpr int kExplodeSteps = 1000;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void explodeFrame();
    void dissolveFrame();
    void startDissolve();

    QWidget *overlay_ = nullptr;
    QTimer *explodeTimer_ = nullptr;
    QElapsedTimer explodeClock_;
    int explodeStep_ = 0;
    std::unique_ptr<Dissolve> dissolve_;
    QTimer *dissolveTimer_ = nullptr;
    QElapsedTimer dissolveClock_;

    QLabel *destination_ = nullptr;
    QLabel *origin_ = nullptr;
    QPushButton *close_ = nullptr;
    QTimer *secondTimer_ = nullptr;
    int seconds_ = 0;
};

} // namespace zp
