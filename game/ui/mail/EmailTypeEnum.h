// The categories of a message; the message panel holds the mail one.
#pragma once

enum EmailTypeEnum : int {
    EmailExchange = 1,
    EmailGift = 2,
    EmailMail = 3,
};
