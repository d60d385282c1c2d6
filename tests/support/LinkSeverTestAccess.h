// Hands replies to the server link's private reply handlers as their requests' completions would,
// through the common reply steps of each operation's row: for the replies no HTTP exchange can make
// (no response at all) and for the fuzzer, which feeds one body to every handler.
#pragma once

#include <cstdlib>
#include <string_view>

#include "engine/platform/HttpClient.h"
#include "game/net/LinkSever.h"
#include "game/net/ServerReply.h"

class LinkSeverTestAccess {
public:
    // The reply of the first operation at `path`; a null `response` is a reply that never came.
    static void receive(LinkSever& link, std::string_view path, const engine::HttpResponse* response) {
        for (const LinkSever::Operation& operation : LinkSever::operations()) {
            if (operation.path == path) {
                receive(link, operation, response);
                return;
            }
        }
        std::abort();  // a path of no operation: the test itself is wrong
    }

    static void receiveResource(LinkSever& link, const engine::HttpResponse* response) {
        link.onHttpResourceResponse(response);
    }

    // `response` to every operation of the table, to the two downloads and to the account binding,
    // each after `beforeEach`.
    template <class BeforeEach>
    static void receiveEverywhere(LinkSever& link, const engine::HttpResponse& response, BeforeEach beforeEach) {
        for (const LinkSever::Operation& operation : LinkSever::operations()) {
            beforeEach();
            receive(link, operation, &response);
        }
        beforeEach();
        link.onHttpResourceResponse(&response);
        beforeEach();
        link.onHttpZipResponse(&response);
        beforeEach();
        static constexpr LinkSever::Operation kUserBind{nullptr, "user/allocateUsernamePW_s"};
        ServerReply reply;
        if (link.receive(kUserBind, &response, reply)) link.onHttpUserBindResponse(reply, "name", "password");
    }

private:
    static void receive(LinkSever& link, const LinkSever::Operation& operation, const engine::HttpResponse* response) {
        ServerReply reply;
        if (link.receive(operation, response, reply)) (link.*operation.handler)(reply);
    }
};
