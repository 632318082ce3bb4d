#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Work done on many threads and handed on in the order it came in, with a bounded number of
// pieces under way: however long the input, no more than `window` pieces are held at once.
namespace quarvex::cli::batch {

template <class Piece> struct OrderedSteps {
    // Fills the next piece, on the calling thread; false at the end of the input (the piece is
    // then dropped).
    std::function<bool(Piece&)> read;
    // Does a piece's work on one of the workers, numbered from 0 (what a worker keeps for the
    // pieces it works on can go by its number).
    std::function<void(Piece&, unsigned worker)> work;
    // Takes a finished piece, on the calling thread, in the order the pieces were read.
    std::function<void(Piece&)> write;
};

// Runs the steps with `workers` threads (at least one) and at most `window` pieces (at least
// one) read and not yet written. An exception of any step ends the run once the workers have
// stopped, and is raised again here.
template <class Piece>
void RunOrdered(const OrderedSteps<Piece>& steps, unsigned workers, std::size_t window) {
    struct Held {
        Piece piece;
        bool done = false;
    };
    std::mutex mutex;
    std::condition_variable workReady;
    std::condition_variable pieceDone;
    std::deque<std::unique_ptr<Held>> held; // in the order read
    std::deque<Held*> waiting;              // read, not yet taken by a worker
    bool closed = false;
    std::exception_ptr failure;

    const auto workerLoop = [&](unsigned worker) {
        for (;;) {
            std::unique_lock lock(mutex);
            workReady.wait(lock, [&] { return closed || !waiting.empty(); });
            if (waiting.empty()) {
                return;
            }
            Held* next = waiting.front();
            waiting.pop_front();
            lock.unlock();
            try {
                steps.work(next->piece, worker);
            } catch (...) {
                lock.lock();
                failure = failure ? failure : std::current_exception();
                lock.unlock();
            }
            lock.lock();
            next->done = true;
            pieceDone.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < std::max(workers, 1u); ++i) {
        threads.emplace_back(workerLoop, i);
    }
    const auto stop = [&] {
        {
            const std::lock_guard lock(mutex);
            closed = true;
            waiting.clear(); // after a failure, what is not begun is not done
        }
        workReady.notify_all();
        for (std::thread& thread : threads) {
            thread.join();
        }
    };
    try {
        bool more = true;
        std::unique_lock lock(mutex);
        while (!failure && (more || !held.empty())) {
            if (!held.empty() && held.front()->done) {
                std::unique_ptr<Held> first = std::move(held.front());
                held.pop_front();
                lock.unlock();
                steps.write(first->piece);
                lock.lock();
            } else if (more && held.size() < std::max<std::size_t>(window, 1)) {
                lock.unlock();
                auto next = std::make_unique<Held>();
                more = steps.read(next->piece);
                lock.lock();
                if (more) {
                    waiting.push_back(next.get());
                    held.push_back(std::move(next));
                    workReady.notify_one();
                }
            } else {
                pieceDone.wait(lock,
                               [&] { return failure || (!held.empty() && held.front()->done); });
            }
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace quarvex::cli::batch
