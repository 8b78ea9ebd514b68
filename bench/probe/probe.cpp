// Measures a program from inside without the program knowing: it hooks into
// QCoreApplication's construction, watches events from there, prints
// "bench: key=value" lines and leaves with _Exit, so that nothing the program
// does on shutdown is timed or can hang a run.
//
// BENCH_PROBE selects what is measured; without it the program runs as usual.
//   startup  first painted frame of the main window, then exit
//   run      start play, then CPU, peak memory and the clock over
//            BENCH_SECONDS (10 ticks a second)
//            (BENCH_TICKS_OUT names a file that gets, for every interval,
//            its length and the CPU ms, involuntary context switches and
//            page faults within it: a late tick is then either our own work
//            or the machine's)
//   keys     start play, then BENCH_KEYS answer keys at irregular moments
// BENCH_T0_NS is the steady-clock time at which bench_launch exec'd us.
#include "probe/probe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace bench {

namespace {

int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long statusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size(), field) == 0 && line.size() > field.size() &&
            line[field.size()] == ':')
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long envLong(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return (end && *end == '\0') ? value : fallback;
}

[[noreturn]] void finish(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

// Nearest rank, so that a p99 is a latency that really occurred.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

enum class Mode { Startup, Run, Keys };

class Probe : public QObject {
public:
    explicit Probe(Mode mode) : mode_(mode) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!painted_) {
            QWidget* window = widget->window();
            if (subject().isMainWindow(window)) {
                painted_ = true;
                // Queued: it runs once this paint pass has been flushed to
                // the window, which is when the frame is on its way out.
                QPointer<QWidget> guard = window;
                QMetaObject::invokeMethod(
                    this, [this, guard] { firstPaint(guard); }, Qt::QueuedConnection);
            }
        } else if (awaitingPaint_ && answer_ && (widget == answer_ || answer_->isAncestorOf(widget))) {
            awaitingPaint_ = false;
            QMetaObject::invokeMethod(this, [this] { keyPainted(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void firstPaint(QWidget* window)
    {
        const int64_t t = nowNs();
        const long t0 = envLong("BENCH_T0_NS", -1);
        QCoreApplication::instance()->removeEventFilter(this);
        if (!window) {
            std::fprintf(stderr, "bench: the main window went away before its first frame\n");
            finish(4);
        }
        std::printf("bench: startup_ms=%.3f\n", t0 > 0 ? double(t - t0) / 1e6 : NAN);
        std::printf("bench: hwm_start_kb=%ld\n", statusKb("VmHWM"));
        std::printf("bench: rss_start_kb=%ld\n", statusKb("VmRSS"));
        window_ = window;
        switch (mode_) {
        case Mode::Startup:
            finish(0);
        case Mode::Run:
            startRun();
            break;
        case Mode::Keys:
            startKeys();
            break;
        }
    }

    void startRun()
    {
        wantTicks_ = static_cast<std::size_t>(std::max(2L, envLong("BENCH_SECONDS", 60) * 10 + 1));
        ticks_.reserve(wantTicks_);
        detail_ = std::getenv("BENCH_TICKS_OUT") != nullptr;
        if (detail_)
            usage_.reserve(wantTicks_);
        subject().watchClock(window_, [this] { tick(); });
        runCpu0_ = cpuMs();
        runT0_ = nowNs();
        subject().startPlay(window_);
    }

    void tick()
    {
        ticks_.push_back(nowNs());
        if (detail_) {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            usage_.push_back(usage);
        }
        if (ticks_.size() == wantTicks_)
            reportRun();
    }

    [[noreturn]] void reportRun()
    {
        const double cpu = cpuMs() - runCpu0_;
        const int64_t end = ticks_.back();
        const std::size_t n = ticks_.size() - 1;
        double sum = 0;
        double maxError = 0;
        for (std::size_t i = 1; i <= n; ++i) {
            const double interval = double(ticks_[i] - ticks_[i - 1]) / 1e6;
            sum += interval;
            maxError = std::max(maxError, std::abs(interval - 100.0));
        }
        const double mean = sum / double(n);
        double squares = 0;
        for (std::size_t i = 1; i <= n; ++i) {
            const double d = double(ticks_[i] - ticks_[i - 1]) / 1e6 - mean;
            squares += d * d;
        }
        const double drift = double(ticks_.back() - ticks_.front()) / 1e6 - double(n) * 100.0;
        if (const char* path = std::getenv("BENCH_TICKS_OUT")) {
            if (std::FILE* out = std::fopen(path, "w")) {
                const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
                for (std::size_t i = 1; i <= n; ++i) {
                    const rusage& a = usage_[i - 1];
                    const rusage& b = usage_[i];
                    std::fprintf(out, "%.4f %.3f %ld %ld\n", double(ticks_[i] - ticks_[i - 1]) / 1e6,
                                 ms(b.ru_utime) + ms(b.ru_stime) - ms(a.ru_utime) - ms(a.ru_stime),
                                 b.ru_nivcsw - a.ru_nivcsw,
                                 b.ru_minflt + b.ru_majflt - a.ru_minflt - a.ru_majflt);
                }
                std::fclose(out);
            }
        }
        std::printf("bench: intervals=%zu\n", n);
        std::printf("bench: tick_mean_ms=%.4f\n", mean);
        std::printf("bench: tick_sd_ms=%.4f\n", std::sqrt(squares / double(n)));
        std::printf("bench: tick_maxerr_ms=%.4f\n", maxError);
        std::printf("bench: drift_ms=%.4f\n", drift);
        std::printf("bench: elapsed_ms=%.3f\n", double(end - runT0_) / 1e6);
        std::printf("bench: cpu_ms=%.3f\n", cpu);
        std::printf("bench: hwm_end_kb=%ld\n", statusKb("VmHWM"));
        std::printf("bench: rss_end_kb=%ld\n", statusKb("VmRSS"));
        finish(0);
    }

    void startKeys()
    {
        wantKeys_ = static_cast<std::size_t>(std::max(1L, envLong("BENCH_KEYS", 200)));
        subject().startPlay(window_);
        answer_ = subject().answerWidget(window_);
        if (!answer_) {
            std::fprintf(stderr, "bench: no widget shows the answer\n");
            finish(4);
        }
        // Only the answer's widgets are watched now, so the filter costs the
        // rest of the program nothing while keys are timed.
        answer_->installEventFilter(this);
        for (QWidget* child : answer_->findChildren<QWidget*>())
            child->installEventFilter(this);
        paintTimeout_.setSingleShot(true);
        paintTimeout_.setInterval(1000);
        QObject::connect(&paintTimeout_, &QTimer::timeout, this, [this] {
            awaitingPaint_ = false;
            ++unpainted_;
            scheduleKey();
        });
        // Let the first rounds run before the first answer.
        QTimer::singleShot(1000, this, [this] { typeKey(); });
    }

    void typeKey()
    {
        awaitingPaint_ = true;
        const int64_t t0 = nowNs();
        const bool shown = subject().typeAnswer(window_);
        const int64_t t1 = nowNs();
        keyT0_ = t0;
        synced_.push_back(double(t1 - t0) / 1e6);
        if (!shown)
            ++wrong_;
        paintTimeout_.start();
    }

    void keyPainted()
    {
        paintTimeout_.stop();
        painted_ms_.push_back(double(nowNs() - keyT0_) / 1e6);
        scheduleKey();
    }

    void scheduleKey()
    {
        if (synced_.size() >= wantKeys_)
            reportKeys();
        // Irregular gaps put the keys at every phase of the 100 ms clock.
        std::uniform_int_distribution<int> gap(37, 163);
        QTimer::singleShot(gap(rng_), Qt::PreciseTimer, this, [this] { typeKey(); });
    }

    [[noreturn]] void reportKeys()
    {
        std::printf("bench: keys=%zu\n", synced_.size());
        std::printf("bench: keys_not_shown=%d\n", wrong_);
        std::printf("bench: keys_unpainted=%d\n", unpainted_);
        std::printf("bench: key_p50_ms=%.4f\n", percentile(synced_, 50));
        std::printf("bench: key_p99_ms=%.4f\n", percentile(synced_, 99));
        std::printf("bench: key_max_ms=%.4f\n", percentile(synced_, 100));
        std::printf("bench: key_paint_p50_ms=%.4f\n", percentile(painted_ms_, 50));
        std::printf("bench: key_paint_p99_ms=%.4f\n", percentile(painted_ms_, 99));
        finish(0);
    }

    Mode mode_;
    bool painted_ = false;
    QPointer<QWidget> window_;

    std::size_t wantTicks_ = 0;
    std::vector<int64_t> ticks_;
    bool detail_ = false;
    std::vector<rusage> usage_;
    double runCpu0_ = 0;
    int64_t runT0_ = 0;

    std::size_t wantKeys_ = 0;
    QPointer<QWidget> answer_;
    bool awaitingPaint_ = false;
    int64_t keyT0_ = 0;
    QTimer paintTimeout_;
    std::vector<double> synced_;
    std::vector<double> painted_ms_;
    int wrong_ = 0;
    int unpainted_ = 0;
    std::mt19937 rng_{7};
};

void installProbe()
{
    const char* name = std::getenv("BENCH_PROBE");
    if (!name || !*name)
        return;
    Mode mode = Mode::Startup;
    if (std::strcmp(name, "run") == 0)
        mode = Mode::Run;
    else if (std::strcmp(name, "keys") == 0)
        mode = Mode::Keys;
    else if (std::strcmp(name, "startup") != 0) {
        std::fprintf(stderr, "bench: unknown BENCH_PROBE '%s'\n", name);
        finish(2);
    }
    // Never parented: the probe outlives everything it watches, and the
    // process ends by _Exit before any destructor would run.
    QCoreApplication::instance()->installEventFilter(new Probe(mode));

    // A run that hangs must not hang the whole benchmark.
    const long limit = envLong("BENCH_TIMEOUT", envLong("BENCH_SECONDS", 60) * 3 + 60);
    std::thread([limit] {
        std::this_thread::sleep_for(std::chrono::seconds(limit));
        std::fprintf(stderr, "bench: no result after %ld s, giving up\n", limit);
        finish(3);
    }).detach();
}

Q_COREAPP_STARTUP_FUNCTION(installProbe)

} // namespace

void deliverKey(QWidget* window, int key, const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    const auto qtKey = static_cast<Qt::Key>(key);
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace bench
