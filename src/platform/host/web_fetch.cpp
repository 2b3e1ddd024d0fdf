/*
 * Drives curl's multi interface from `poll`, so transfers advance only when that is called.
 * `fetch` starts a `Transfer` and hands out its shared result; `poll` moves bytes, marks finished
 * results, then discards transfers that are done or whose result nobody else holds. A result can
 * outlive its transfer.
 */
#include "platform/host/web_fetch.h"

#include <curl/curl.h>

namespace platform {

// Curl keeps `this` for `receive`, so a transfer must stay at one address: it cannot be copied,
// and the client holds it by pointer while its vector grows. The limits are read at construction,
// so changing them affects later fetches only.
class WebClient::Transfer {
public:
    Transfer(const WebClient& client, const std::string& url)
        : all_(client.transfersHandle_.get()), handle_(curl_easy_init()), sizeLimit_(client.sizeLimit) {
        constexpr long mostRedirects = 5;
        curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, mostRedirects);
        // Turns a status of 400 or more into an error instead of a body.
        curl_easy_setopt(handle_, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a slow name lookup.
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, long(client.timeLimit.count()));
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(all_, handle_);
    }

    ~Transfer() {
        curl_multi_remove_handle(all_, handle_);
        curl_easy_cleanup(handle_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const std::shared_ptr<WebTextFetch>& result() const { return result_; }
    // A count of 1 means that only this transfer still holds the result: the caller has dropped
    // it.
    bool isOver() const { return result_->done || result_.use_count() == 1; }

    void hear(const CURLMsg& message) {
        if (message.easy_handle != handle_ || message.msg != CURLMSG_DONE) return;
        result_->done = true;
        if (message.data.result == CURLE_OK) {
            result_->text = std::move(body_);
        } else {
            result_->error = curl_easy_strerror(message.data.result);
        }
    }

private:
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl fail the transfer, and the part already
        // gathered never reaches `text`.
        if (transfer.body_.size() + count > transfer.sizeLimit_) return 0;
        transfer.body_.append(bytes, count);
        return count;
    }

    CURLM* all_;
    CURL* handle_;
    std::size_t sizeLimit_;
    std::string body_;
    std::shared_ptr<WebTextFetch> result_ = std::make_shared<WebTextFetch>();
};

WebClient::WebClient() = default;

// Members go in reverse order, so the transfers leave the multi handle before it is cleaned up.
WebClient::~WebClient() = default;

std::shared_ptr<const WebTextFetch> WebClient::fetch(const std::string& url) {
    if (!transfersHandle_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        transfersHandle_.reset(curl_multi_init(), [](void* handle) {
            curl_multi_cleanup(handle);
            curl_global_cleanup();
        });
    }
    return transfers_.emplace_back(std::make_unique<Transfer>(*this, url))->result();
}

void WebClient::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(transfersHandle_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(transfersHandle_.get(), &count)) {
        for (const auto& transfer : transfers_) transfer->hear(*message);
    }
    // Waits until the messages are read, as removing a handle can invalidate them.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->isOver(); });
}

}  // namespace platform
