/*
 * Runs GET requests on a worker thread through libcurl's multi interface and hands the results
 * back by callback. `send` keeps the callback under a new id and queues the request; the worker
 * moves its `Transfer` from the waiting to the running to the finished list, and
 * `reportCompletions` matches it to the callback by id. `m_lock` guards the waiting and finished
 * lists and the count, while the running list is used by the worker thread alone.
 */
#include "engine/http/HttpClient.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

using Time = std::chrono::steady_clock;

/// A reply beyond this is no reply of a game server.
constexpr std::size_t kLargestBody = 16 << 20;
// Limits the sleep while transfers run, so a stall is noticed about a tenth of a second late at
// worst.
constexpr int kStallCheckMs = 100;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

// libcurl keeps a pointer to the transfer and does not copy the header list. `handle` is declared
// after `headers` so that it is destroyed before them.
struct Transfer {
    unsigned id = 0;
    HttpResponse response;
    Time::time_point lastProgress;
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> handle;

    bool hasStalled() const { return Time::now() - lastProgress > response.request.timeout; }
};

// Returning less than `count` makes libcurl abort the transfer with an error, which is how a body
// above 16 MiB ends. The unnamed parameter is the item size, which libcurl always gives as 1.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* userData) {
    Transfer& transfer = *static_cast<Transfer*>(userData);
    if (transfer.response.body.size() + count > kLargestBody) return 0;
    transfer.response.body.append(bytes, count);
    transfer.lastProgress = Time::now();
    return count;
}

bool isLoopback(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

bool prepare(Transfer& transfer) {
    const HttpRequest& request = transfer.response.request;
    for (const std::string& header : request.headers) {
        if (header.find_first_of("\r\n") != std::string::npos) return false;
        transfer.headers.reset(curl_slist_append(transfer.headers.release(), header.c_str()));
    }

    transfer.handle.reset(curl_easy_init());
    CURL* handle = transfer.handle.get();
    if (!handle) return false;
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    // Keeps libcurl from using signals, which do not go well with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    if (isLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    // The time-out counts from here, so time spent in the waiting list does not use it up.
    transfer.lastProgress = Time::now();
    return true;
}

}  // namespace

class HttpClient::Worker {
public:
    Worker() : m_thread{[this](const std::stop_token& stop) { work(stop); }} {}

    void start(unsigned id, HttpRequest request) {
        {
            const std::scoped_lock lock{m_lock};
            m_waiting.push_back({.id = id, .response = {.request = std::move(request)}});
            // Counts waiting and running transfers alike, so `waitUntilIdle` cannot return while
            // one is between the two lists.
            ++m_unfinished;
        }
        // Ends the current poll or, if none is under way, the next one. A request queued just
        // before the worker polls therefore does not wait out the full minute.
        curl_multi_wakeup(m_multi.get());
    }

    std::list<Transfer> takeFinished() {
        const std::scoped_lock lock{m_lock};
        return std::exchange(m_finished, {});
    }

    void waitUntilIdle() {
        std::unique_lock lock{m_lock};
        m_idle.wait(lock, [this] { return m_unfinished == 0; });
    }

private:
    using Position = std::list<Transfer>::iterator;

    void work(const std::stop_token& stop) {
        // Without this wake-up, destroying the worker could block for as long as the poll sleeps.
        const std::stop_callback wake{stop, [this] { curl_multi_wakeup(m_multi.get()); }};
        while (!stop.stop_requested()) {
            beginWaiting();
            int running = 0;
            curl_multi_perform(m_multi.get(), &running);
            finishEnded();
            finishStalled();
            curl_multi_poll(m_multi.get(), nullptr, 0, m_running.empty() ? 60'000 : kStallCheckMs, nullptr);
        }
        while (!m_running.empty()) finish(m_running.begin());
    }

    // Takes the whole list under the lock and prepares the transfers after releasing it, so
    // `start` is not held up by libcurl.
    void beginWaiting() {
        std::unique_lock lock{m_lock};
        std::list<Transfer> waiting = std::exchange(m_waiting, {});
        lock.unlock();

        while (!waiting.empty()) {
            // Splicing relinks the list node without moving the transfer, so the address that
            // `prepare` gives to libcurl stays valid.
            m_running.splice(m_running.begin(), waiting, waiting.begin());
            Transfer& transfer = m_running.front();
            if (!prepare(transfer) || curl_multi_add_handle(m_multi.get(), transfer.handle.get()) != CURLM_OK) {
                finish(m_running.begin());
            }
        }
    }

    void finishEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &left)) {
            const Position transfer = std::ranges::find(m_running, message->easy_handle,
                                                        [](const Transfer& each) { return each.handle.get(); });
            // Without a reply the status stays 0, and the response keeps `kNoStatus`. A complete
            // reply with 204 succeeds, since 204 / 100 is 2; one with 404 does not.
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            if (status != 0) transfer->response.status = static_cast<int>(status);
            transfer->response.succeeded = message->data.result == CURLE_OK && status / 100 == 2;
            finish(transfer);
        }
    }

    void finishStalled() {
        for (Position transfer = m_running.begin(); transfer != m_running.end();) {
            // Steps on before `finish`, which moves the element to another list; stepping from it
            // afterwards would walk through that list instead.
            const Position current = transfer++;
            if (current->hasStalled()) finish(current);
        }
    }

    // Detaches the handle before freeing it, as libcurl requires. The result is filed and the
    // count lowered under one lock, so a waiter that sees zero also finds every result in the
    // finished list.
    void finish(Position transfer) {
        if (transfer->handle) curl_multi_remove_handle(m_multi.get(), transfer->handle.get());
        transfer->handle.reset();

        const std::scoped_lock lock{m_lock};
        m_finished.splice(m_finished.end(), m_running, transfer);
        --m_unfinished;
        m_idle.notify_all();
    }

    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> m_multi{curl_multi_init()};
    std::list<Transfer> m_running;

    std::mutex m_lock;
    std::condition_variable m_idle;
    std::list<Transfer> m_waiting;
    std::list<Transfer> m_finished;
    int m_unfinished = 0;

    // Declared last: the thread starts once the other members exist, and is stopped and joined
    // before they are destroyed.
    std::jthread m_thread;
};

HttpClient& HttpClient::shared() {
    static const Ref<HttpClient> client = make<HttpClient>();
    return *client;
}

HttpClient::HttpClient() {
    // Must come before the worker, whose multi handle already needs libcurl.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_worker = std::make_unique<Worker>();
    Scheduler::shared().schedule({this, &HttpClient::reportCompletions}, 0);
}

// Defined here because `Worker` is an incomplete type in the header.
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion completion) {
    if (m_timeoutOverride) request.timeout = *m_timeoutOverride;
    m_completions.emplace_back(++m_lastId, std::move(completion));
    m_worker->start(m_lastId, std::move(request));
}

// Waits for the transfers only. Their callbacks run at the next `reportCompletions`.
void HttpClient::waitForTransfers() {
    if (!m_completions.empty()) m_worker->waitUntilIdle();
}

void HttpClient::reportCompletions() {
    if (m_completions.empty()) return;

    for (const Transfer& transfer : m_worker->takeFinished()) {
        const auto entry = std::ranges::find(m_completions, transfer.id, &std::pair<unsigned, Completion>::first);
        // The callback is taken out and its entry erased before the call, since a callback may
        // call `send`, and growing the vector would invalidate `entry`.
        const Completion completion = std::move(entry->second);
        m_completions.erase(entry);
        completion(transfer.response);
    }
}

}  // namespace engine
