// The request loop of one connection, on its strand: wait for a first byte (idle time-out), then
// parse as bytes arrive, each read bounded by the read time-out and all of them by the request's
// deadline. A whole request goes to a worker, which also writes the reply as far as the socket
// takes it at once: while it runs nothing else touches the connection (no read is pending), and
// the player gets the reply without a second hand-over. Framing refusals close the connection
// after the reply, gently, so that the client reads the status before the socket goes.
#include "server/HttpConnection.h"

#include "server/ClientAddress.h"
#include "server/ConnectionBudget.h"
#include "server/HttpListener.h"
#include "server/RequestFraming.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/status.hpp>
#include <sys/socket.h>

namespace farmserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadSize = 4096;
// After the last reply, what the client still sends is read for a moment so that closing the
// socket does not reset the connection under the reply.
constexpr std::chrono::milliseconds kDrainTime{500};
constexpr std::size_t kMaxDrainBytes = 256 * 1024;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

int statusForParseError(const beast::error_code& error) {
    if (error == http::error::header_limit) return 431;
    if (error == http::error::body_limit) return 413;
    return 400;
}

// Status line, the three fields a client needs, and the body (none in answer to HEAD).
std::string formatReply(int status, std::string_view contentType, std::string_view body, bool keepAlive,
                        bool headOnly) {
    const auto reason = http::obsolete_reason(static_cast<http::status>(status));
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) + "\r\nContent-Type: ";
    out.append(contentType);
    out += "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    if (!keepAlive) out += "Connection: close\r\n";
    out += "\r\n";
    if (!headOnly) out.append(body);
    return out;
}

// The router answers every failure of an operation in the envelope; what escapes it (a download
// that cannot be built) is a 500 here rather than the end of a worker thread.
RoutedReply dispatch(const ListenerContext& context, std::string_view method, std::string_view path,
                     std::string_view body, std::string_view client) {
    try {
        return context.router.dispatch(method, path, body, context.clock(), client);
    } catch (const std::exception& error) {
        RoutedReply reply;
        reply.status = 500;
        reply.contentType = "text/plain";
        reply.body = "Internal Server Error";
        reply.fault = error.what();
        return reply;
    }
}

}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, std::string peerKey, bool fromTrustedProxy,
                               const ListenerContext& context)
    : stream_(std::move(socket)), peerKey_(std::move(peerKey)), fromTrustedProxy_(fromTrustedProxy),
      context_(context) {}

HttpConnection::~HttpConnection() { context_.budget.release(peerKey_); }

void HttpConnection::start() { awaitRequest(); }

void HttpConnection::awaitRequest() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(context_.limits.maxHeaderBytes));
    parser_->body_limit(context_.limits.maxBodyBytes);
    headerChecked_ = false;
    if (buffer_.size() > 0) {  // the client sent the next request with the last one
        deadline_ = Clock::now() + context_.limits.requestTimeout;
        parse();
        return;
    }
    stream_.expires_after(context_.limits.idleTimeout);
    stream_.async_read_some(buffer_.prepare(kReadSize),
                            [self = shared_from_this()](const beast::error_code& error, std::size_t bytes) {
                                if (error) return;
                                self->buffer_.commit(bytes);
                                self->deadline_ = Clock::now() + self->context_.limits.requestTimeout;
                                self->parse();
                            });
}

void HttpConnection::parse() {
    for (;;) {
        if (parser_->is_done()) {
            run();
            return;
        }
        if (buffer_.size() == 0) {
            readMore();
            return;
        }
        beast::error_code error;
        buffer_.consume(parser_->put(buffer_.data(), error));
        if (error == http::error::need_more) {
            readMore();
            return;
        }
        if (error) {
            refuse(statusForParseError(error));
            return;
        }
        if (parser_->is_header_done() && !headerChecked_) {
            headerChecked_ = true;
            if (!acceptHeader()) return;
            if (beast::iequals((*parser_).get()[http::field::expect], "100-continue") && !parser_->is_done()) {
                sendContinue();
                return;
            }
        }
    }
}

void HttpConnection::readMore() {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
    if (left.count() <= 0) return;  // the request took too long: dropping the last handler closes it
    stream_.expires_after(std::min(context_.limits.readTimeout, left));
    stream_.async_read_some(buffer_.prepare(kReadSize),
                            [self = shared_from_this()](const beast::error_code& error, std::size_t bytes) {
                                if (error) return;
                                self->buffer_.commit(bytes);
                                self->parse();
                            });
}

bool HttpConnection::acceptHeader() {
    const int status = RequestFraming::refusal(parser_->get().base(), context_.limits);
    if (status != 0) {
        refuse(status);
        return false;
    }
    parser_->eager(true);  // the body in as few passes as the bytes allow
    return true;
}

void HttpConnection::sendContinue() {
    stream_.expires_after(context_.limits.writeTimeout);
    asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                      [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                          if (!error) self->parse();
                      });
}

void HttpConnection::run() {
    Request request = parser_->release();
    const std::string method(request.method_string());
    const std::string_view target = request.target();
    const std::string path(target.substr(0, target.find('?')));
    const std::string client = clientOf(request);
    const bool headOnly = request.method() == http::verb::head;
    const bool keepAlive = request.keep_alive() && ++served_ < context_.limits.keepAliveMaxRequests;
    stream_.expires_never();  // the worker may wait for the database; the client waits with it
    asio::post(context_.workers, [self = shared_from_this(), method, path, client, headOnly, keepAlive,
                                  body = std::move(request.body())] {
        const ListenerContext& context = self->context_;
        const auto started = Clock::now();
        const RoutedReply reply = dispatch(context, headOnly ? "GET" : method, path, body, client);
        const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
        if (!reply.quiet) context.log(HttpListener::formatLogLine(method, path, reply, elapsed.count()));
        std::string out = formatReply(reply.status, reply.contentType, reply.body, keepAlive, headOnly);
        const std::size_t sent = self->sendWithoutWaiting(out);
        asio::post(self->stream_.get_executor(), [self, keepAlive, rest = out.substr(sent)]() mutable {
            self->write(std::move(rest), keepAlive);
        });
    });
}

std::size_t HttpConnection::sendWithoutWaiting(std::string_view bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(stream_.socket().native_handle(), bytes.data() + sent, bytes.size() - sent,
                                 MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the socket's buffer is full (or the peer is gone): the strand goes on
        sent += static_cast<std::size_t>(n);
    }
    return sent;
}

void HttpConnection::refuse(int status) {
    RoutedReply logged;
    logged.status = status;
    // What the parser got of the request line before it stopped; "-" for what it did not.
    const std::string_view method = parser_->get().method_string();
    const std::string_view target = parser_->get().target();
    context_.log(HttpListener::formatLogLine(method.empty() ? "-" : method,
                                             target.empty() ? "-" : target.substr(0, target.find('?')), logged,
                                             std::nullopt));
    const std::string reason(http::obsolete_reason(static_cast<http::status>(status)));
    write(formatReply(status, "text/plain", reason, false, false), false);
}

void HttpConnection::write(std::string bytes, bool keepAlive) {
    out_ = std::move(bytes);
    if (out_.empty()) {
        afterReply(keepAlive);
        return;
    }
    stream_.expires_after(context_.limits.writeTimeout);
    asio::async_write(stream_, asio::buffer(out_),
                      [self = shared_from_this(), keepAlive](const beast::error_code& error, std::size_t) {
                          if (!error) self->afterReply(keepAlive);
                      });
}

void HttpConnection::afterReply(bool keepAlive) {
    if (keepAlive) {
        awaitRequest();
    } else {
        closeGently();
    }
}

void HttpConnection::closeGently() {
    beast::error_code ignored;
    stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    buffer_.clear();
    drain();
}

void HttpConnection::drain() {
    stream_.expires_after(kDrainTime);
    stream_.async_read_some(buffer_.prepare(kReadSize),
                            [self = shared_from_this()](const beast::error_code& error, std::size_t bytes) {
                                self->drained_ += bytes;
                                if (error || self->drained_ > kMaxDrainBytes) return;
                                self->drain();
                            });
}

std::string HttpConnection::clientOf(const Request& request) const {
    if (!fromTrustedProxy_) return peerKey_;
    std::string_view last;
    for (auto [field, end] = request.equal_range("X-Forwarded-For"); field != end; ++field) last = field->value();
    return ClientAddress::forwarded(last, peerKey_);
}

}  // namespace farmserver
