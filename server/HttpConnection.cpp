// The request loop of one connection, all on its strand: wait for a first byte (idle time-out),
// then parse as bytes arrive, each read bounded by the read time-out and all of them by the
// request's deadline. Framing refusals close the connection after the reply, gently, so that the
// client reads the status before the socket goes.
#include "server/HttpConnection.h"

#include "server/ClientAddress.h"
#include "server/ConnectionBudget.h"
#include "server/HttpListener.h"
#include "server/RequestFraming.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/write.hpp>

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

const char* reasonText(int status) {
    switch (status) {
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "Bad Request";
    }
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
        RoutedReply reply = dispatch(context, headOnly ? "GET" : method, path, body, client);
        const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
        context.log(HttpListener::formatLogLine(method, path, reply, elapsed.count()));
        asio::post(self->stream_.get_executor(), [self, headOnly, keepAlive, reply = std::move(reply)]() mutable {
            self->sendReply(std::move(reply), keepAlive, headOnly);
        });
    });
}

void HttpConnection::sendReply(RoutedReply reply, bool keepAlive, bool headOnly) {
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(reply.status));
    response_.set(http::field::content_type, reply.contentType);
    response_.body() = std::move(reply.body);
    response_.keep_alive(keepAlive);
    response_.prepare_payload();
    if (headOnly) response_.body().clear();  // the length stays that of the body a GET would get
    write(keepAlive);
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

    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(status));
    response_.set(http::field::content_type, "text/plain");
    response_.body() = reasonText(status);
    response_.keep_alive(false);
    response_.prepare_payload();
    write(false);
}

void HttpConnection::write(bool keepAlive) {
    stream_.expires_after(context_.limits.writeTimeout);
    http::async_write(stream_, response_,
                      [self = shared_from_this(), keepAlive](const beast::error_code& error, std::size_t) {
                          if (error) return;
                          if (keepAlive) {
                              self->awaitRequest();
                          } else {
                              self->closeGently();
                          }
                      });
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
