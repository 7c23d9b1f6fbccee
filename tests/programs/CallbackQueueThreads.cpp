// Built with the thread sanitizer: several threads enqueue while the main one drains.

#include <array>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "game/ads/CallbackQueue.h"

int main() {
  constexpr int kThreads = 3;
  constexpr int kEventsEach = 20000;

  pelvaro::CallbackQueue queue;
  std::array<int, kThreads> handled{};
  int outOfOrder = 0;
  int followUps = 0;
  std::atomic<int> sending = kThreads;

  std::vector<std::jthread> senders;
  for (int thread = 0; thread < kThreads; ++thread) {
    senders.emplace_back([&, thread] {
      for (int number = 0; number < kEventsEach; ++number) {
        queue.Enqueue([&, thread, number] {
          // Runs on the main thread inside `Drain`, so the plain counters need no lock.
          // `handled[thread]` is the number due next from that sender: after 0 and 1 it is 2, and
          // anything else counts as out of order.
          outOfOrder += number != handled[thread]++;
          queue.Enqueue([&] { ++followUps; });
        });
      }
      // Comes after the sender's last `Enqueue`, so once the main loop reads zero, all the
      // senders' events are queued.
      --sending;
    });
  }
  while (sending > 0) queue.Drain();
  queue.Drain();  // The last events.
  queue.Drain();  // What those enqueued.

  const int lost = kThreads * kEventsEach - followUps;
  std::printf("%d out of order, %d lost\n", outOfOrder, lost);
  return outOfOrder == 0 && lost == 0 ? 0 : 1;
}
