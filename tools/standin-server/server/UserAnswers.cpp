// The user server: the game's own accounts and the quick-start guest accounts.
// Every successful command logs the account in; its "message" is the login token
// that the master server's "initData" then takes as "stoken".

#include <algorithm>
#include <regex>

#include "server/Answers.h"
#include "server/Protocol.h"

namespace standin {

namespace {

const size_t kMinPassword = 6;

bool isEmail(const std::string& text) {
    static const std::regex pattern(R"(^[0-9A-Za-z]([-._0-9A-Za-z]*[0-9A-Za-z])?@([0-9A-Za-z]([-0-9A-Za-z]*[0-9A-Za-z])?\.)+[A-Za-z]{2,9}$)");
    return text.size() <= 254 && std::regex_match(text, pattern);
}

// The name and password a device derives for its guest account.
bool isDerivedGuest(const std::string& guest, const std::string& password) {
    const bool hex = guest.size() == 32 && std::all_of(guest.begin(), guest.end(), [](char c) {
                         return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                     });
    return hex && password == guest.substr(5, 15);
}

Json::Value loggedIn(State& state, const LiveAccount& account) {
    return serviceOk(state.openLogin(account.account.id));
}

Json::Value bad(const FieldReader& in) {
    return serviceError(status::kBadRequest, in.fault());
}

Json::Value login(State& state, FieldReader& in) {
    const std::string email = in.text("email");
    const std::string password = in.text("password");
    in.text("mac");
    if (!in.ok()) return bad(in);
    // A device that remembers its guest account logs in again by the guest's name
    // in the address's place, as the login scene does on every later start.
    LiveAccount* account = state.accountByEmail(email);
    if (!account) account = state.accountByGuest(email);
    if (!account) return serviceError(account_error::kNoAccount, "no account has this e-mail address or guest name");
    if (account->account.password != password) return serviceError(account_error::kWrongPassword, "wrong password");
    return loggedIn(state, *account);
}

Json::Value guest(State& state, FieldReader& in) {
    const std::string name = in.text("guest");
    const std::string password = in.text("password");
    in.text("mac");
    if (!in.ok()) return bad(in);
    if (LiveAccount* account = state.accountByGuest(name)) {
        if (account->account.password != password) {
            return serviceError(account_error::kWrongPassword, "wrong password");
        }
        return loggedIn(state, *account);
    }
    // A device's first start: its guest account is made on the spot.
    if (!isDerivedGuest(name, password)) return serviceError(account_error::kNoAccount, "no such guest account");
    Account account;
    account.guest = name;
    account.password = password;
    return loggedIn(state, state.addAccount(account));
}

Json::Value registerAccount(State& state, FieldReader& in) {
    const std::string email = in.text("email");
    const std::string password = in.text("password");
    in.text("mac");
    if (!in.ok()) return bad(in);
    if (!isEmail(email)) return serviceError(status::kBadRequest, "email: not an e-mail address");
    if (password.size() < kMinPassword) return serviceError(status::kBadRequest, "password: shorter than 6 bytes");
    if (state.accountByEmail(email)) return serviceError(account_error::kEmailTaken, "the e-mail address is taken");
    Account account;
    account.email = email;
    account.password = password;
    account.name = email.substr(0, email.find('@'));
    return loggedIn(state, state.addAccount(account));
}

Json::Value bind(State& state, FieldReader& in) {
    const std::string email = in.text("email");
    const std::string newPassword = in.text("newpass");
    const std::string name = in.text("guest");
    const std::string password = in.text("password");
    in.text("mac");
    if (!in.ok()) return bad(in);
    if (!isEmail(email)) return serviceError(status::kBadRequest, "email: not an e-mail address");
    if (newPassword.size() < kMinPassword) return serviceError(status::kBadRequest, "newpass: shorter than 6 bytes");
    LiveAccount* account = state.accountByGuest(name);
    if (!account) return serviceError(account_error::kNoAccount, "no such guest account");
    if (account->account.password != password) return serviceError(account_error::kWrongPassword, "wrong password");
    if (state.accountByEmail(email)) return serviceError(account_error::kEmailTaken, "the e-mail address is taken");
    // The guest's roles stay with it: the account only changes how it logs in.
    account->account.guest.clear();
    account->account.email = email;
    account->account.password = newPassword;
    return loggedIn(state, *account);
}

}  // namespace

Json::Value answerUser(State& state, const FormFields& fields) {
    FieldReader in(fields);
    const std::string cmd = in.text("cmd");
    if (!in.ok()) return bad(in);
    if (cmd == "login") return login(state, in);
    if (cmd == "guest") return guest(state, in);
    if (cmd == "register") return registerAccount(state, in);
    if (cmd == "bind") return bind(state, in);
    return serviceError(status::kUnknownCommand, "unknown command \"" + cmd + "\"");
}

}  // namespace standin
