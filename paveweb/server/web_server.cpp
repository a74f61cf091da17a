/*
 * Maps HTTP requests to the answer functions and sends back their status and JSON. The constructor
 * configures the library server and registers the routes; bind must succeed before serve, and it
 * also sets the address and port that the Host check compares with. Handlers run on worker threads
 * and share the programs and the aircraft table without a lock, which holds only while nothing
 * changes them after construction.
 */
#include "paveweb/server/web_server.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <exception>
#include <functional>

#include "paveweb/server/acn_answer.hpp"
#include "paveweb/server/host_check.hpp"
#include "paveweb/server/page_files.hpp"

namespace pave::web {

namespace {

constexpr const char* kJson = "application/json";

// Headers of every answer: the page takes scripts, styles and images from the server
// alone, is not framed by other sites and sends no referrer.
httplib::Headers security_headers() {
  return {
      {"Content-Security-Policy",
       "default-src 'self'; img-src 'self' data: blob:; object-src 'none'; base-uri 'none'; "
       "frame-ancestors 'none'; form-action 'none'"},
      {"X-Content-Type-Options", "nosniff"},
      {"X-Frame-Options", "DENY"},
      {"Referrer-Policy", "no-referrer"},
      {"Cache-Control", "no-store"},
  };
}

void send(httplib::Response& response, const ApiAnswer& answer) {
  response.status = answer.status;
  response.set_content(answer.body, kJson);
}

void refuse(httplib::Response& response, int status, std::string_view text) {
  send(response, {status, error_body(text)});
}

}  // namespace

WebServer::WebServer(std::vector<ServedProgram> programs, acn::AircraftTable aircraft,
                     std::size_t threads)
    : programs_(std::move(programs)),
      aircraft_(std::move(aircraft)),
      server_(std::make_unique<httplib::Server>()) {
  // The library calls this factory when it starts listening, after the constructor has returned,
  // so the thread count is captured by value. The library owns the pool and deletes it.
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server_->set_payload_max_length(kMaxBodyBytes);
  server_->set_read_timeout(kTimeoutSeconds, 0);
  server_->set_write_timeout(kTimeoutSeconds, 0);
  server_->set_keep_alive_timeout(kTimeoutSeconds);
  server_->set_tcp_nodelay(true);
  // The listening socket takes SO_REUSEADDR alone, so that a port another server
  // holds cannot be bound a second time (the library's default also shares ports).
  server_->set_socket_options([this](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Runs while bind creates the socket; the descriptor is kept because bind needs it to listen a
    // second time.
    listening_socket_ = socket;
  });
  server_->set_default_headers(security_headers());
  route();
}

WebServer::~WebServer() = default;

int WebServer::bind(const std::string& address, int port) {
  address_ = address;
  if (port == 0) {
    port_ = server_->bind_to_any_port(address);
  } else {
    port_ = server_->bind_to_port(address, port) ? port : -1;
  }
  // The library listens with a queue of 5 connections; a burst of clients would
  // overflow it and wait for their connections to be tried again. Listening again
  // sets the queue the system allows.
  if (port_ >= 0 && listening_socket_ >= 0) ::listen(listening_socket_, SOMAXCONN);
  return port_;
}

// Blocks the calling thread until the server ends, so stop has to come from another thread.
bool WebServer::serve() {
  return server_->listen_after_bind();
}

void WebServer::stop() {
  server_->stop();
}

void WebServer::route() {
  server_->set_pre_routing_handler(
      [this](const httplib::Request& request, httplib::Response& response) {
        const std::string host = request.get_header_value("Host");
        // The address and port are read through this at request time; route runs in the
        // constructor, before bind has set them.
        if (!host_accepted(host, address_, request.local_addr, port_)) {
          refuse(response, 421, "the Host header does not name this server");
          return httplib::Server::HandlerResponse::Handled;
        }
        // Origin is checked only when present, since clients may leave it out, as browsers do for
        // a plain page visit. It is compared with the Host value that has just passed, so a match
        // also names this server.
        if (request.has_header("Origin") &&
            !origin_accepted(request.get_header_value("Origin"), host)) {
          refuse(response, 403, "requests from another site are not answered");
          return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
      });
  // The library also calls this for error statuses set by handlers, such as 421 or 422, which is
  // why a body already present must be left alone.
  server_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // Answers of the server itself (413, 404, 400) get a JSON body; answers of the
    // handlers keep theirs.
    if (!response.body.empty()) return;
    const char* text = response.status == 413   ? "the request body is over 1 MiB"
                       : response.status == 404 ? "no such page or API"
                                                : "the request cannot be answered";
    response.set_content(error_body(text), kJson);
  });
  server_->set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        std::string text = "internal error";
        try {
          // An exception_ptr can be read only by throwing it again. Anything not derived from
          // std::exception keeps the plain "internal error" text.
          if (error) std::rethrow_exception(error);
        } catch (const std::exception& e) {
          text += std::string(": ") + e.what();
        } catch (...) {
        }
        refuse(response, 500, text);
      });

  for (const PageFile& file : page_files()) {
    // The reference is to the element of the span, not to a loop copy, so the page files must
    // outlive the server.
    const auto handler = [&file](const httplib::Request&, httplib::Response& response) {
      response.set_content(file.content.data(), file.content.size(),
                           std::string(media_type(file.path)).c_str());
    };
    server_->Get(std::string(file.path), handler);
    if (file.path == "/index.html") server_->Get("/", handler);
  }

  // The handlers keep references to elements of programs_, so the vector must not grow, shrink or
  // be replaced once the routes exist. A program named "flexpave" would get "/api/flexpave/design"
  // and its three siblings.
  for (const ServedProgram& served : programs_) {
    const std::string api = "/api/" + std::string(served.program->name);
    server_->Get(api + "/aircraft", [&served](const httplib::Request&, httplib::Response& r) {
      send(r, aircraft_answer(served));
    });
    server_->Get(api + "/keys", [&served](const httplib::Request&, httplib::Response& r) {
      send(r, keys_answer(served));
    });
    server_->Post(api + "/design",
                  [&served](const httplib::Request& request, httplib::Response& r) {
                    send(r, design_answer(served, request.body));
                  });
    server_->Post(api + "/chart", [&served](const httplib::Request& request, httplib::Response& r) {
      send(r, chart_answer(served, request.body));
    });
  }
  // Capturing this is sound because WebServer cannot be copied or moved, so aircraft_ stays where
  // the handler expects it.
  server_->Post("/api/acn", [this](const httplib::Request& request, httplib::Response& r) {
    send(r, acn_answer(aircraft_, request.body));
  });
}

}  // namespace pave::web
