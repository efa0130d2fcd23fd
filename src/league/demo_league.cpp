#include "league/demo_league.h"

#include <cstdlib>
#include <vector>

#include "season/game_date.h"
#include "season/tables.h"

namespace pylonix {

namespace {

// A small generator of our own (SplitMix64) instead of the library's distributions, whose
// output differs between library versions: the demo league must come out the same everywhere.
class DemoRandom {
 public:
  explicit DemoRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 .. n-1 for a small n.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // About normally distributed around 0 with the given spread (the sum of twelve uniform draws).
  int Normal(int deviation) {
    int sum = 0;
    for (int i = 0; i < 12; ++i) sum += Below(1000);
    return (sum - 5994) * deviation / 1000;
  }
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
      std::swap(items[i], items[Below(i + 1)]);
  }

 private:
  std::uint64_t state_;
};

constexpr int kGamesPerTeam = kDemoWeeks;
constexpr int kSecondMeetingGap = 3;  // weeks at least between two meetings of division rivals
constexpr int kSearchBudget = 2000;   // search steps for one season before starting over

int DivisionOf(int slot) {
  return kClubs1986[slot - 1].Division;
}
int ConferenceOf(int slot) {
  return DivisionOf(slot) <= 3 ? 1 : 2;
}
constexpr int SlotOf(std::string_view location) {
  for (int slot = 1; slot <= kLeagueClubs; ++slot)
    if (kClubs1986[slot - 1].Location == location) return slot;
  return 0;
}
int DivisionSize(int division) {
  int n = 0;
  for (const Club& club : kClubs1986) n += club.Division == division;
  return n;
}

struct Game {
  int home = 0;
  int away = 0;
  int week = 0;      // 0 while not yet placed
  int rematch = -1;  // the other meeting of two division rivals
  int shift = 0;     // days from the week's Sunday
  int month = 0;     // the date, once the days are set
  int day = 0;
};

// The games between clubs of different divisions: every club plays each division rival twice
// and fills its 16 games with clubs of other divisions, mostly of its own conference, none
// twice. Fails (empty) when the greedy choice runs into a corner; the caller tries again.
std::vector<std::pair<int, int>> ChooseOtherOpponents(DemoRandom& rng) {
  std::array<int, kLeagueClubs + 1> need{};
  for (int t = 1; t <= kLeagueClubs; ++t)
    need[t] = kGamesPerTeam - 2 * (DivisionSize(DivisionOf(t)) - 1);
  std::array<std::array<bool, kLeagueClubs + 1>, kLeagueClubs + 1> met{};
  std::vector<std::pair<int, int>> pairs;
  for (;;) {
    // The club that still needs the most games goes first, ties broken at random.
    int most = 0;
    std::vector<int> first;
    for (int t = 1; t <= kLeagueClubs; ++t) {
      if (need[t] > most) first.clear(), most = need[t];
      if (need[t] == most && most > 0) first.push_back(t);
    }
    if (most == 0) return pairs;
    const int t = first[rng.Below(static_cast<int>(first.size()))];
    std::vector<int> candidates;
    for (int u = 1; u <= kLeagueClubs; ++u) {
      if (u == t || need[u] == 0 || met[t][u] || DivisionOf(u) == DivisionOf(t)) continue;
      // A club of the same conference is three times as likely as one of the other.
      const int weight = ConferenceOf(u) == ConferenceOf(t) ? 3 : 1;
      for (int k = 0; k < weight; ++k) candidates.push_back(u);
    }
    if (candidates.empty()) return {};
    const int u = candidates[rng.Below(static_cast<int>(candidates.size()))];
    met[t][u] = met[u][t] = true;
    --need[t];
    --need[u];
    pairs.emplace_back(t, u);
  }
}

// Gives every club as many home games as away games among `pairs`: every club has an even
// number of them, so the pairs split into closed walks, and each walk visits its clubs in turn.
void OrientGames(const std::vector<std::pair<int, int>>& pairs, std::vector<Game>& games) {
  std::vector<bool> used(pairs.size(), false);
  for (int start = 1; start <= kLeagueClubs; ++start) {
    for (int at = start;;) {
      std::size_t next = pairs.size();
      for (std::size_t e = 0; e < pairs.size() && next == pairs.size(); ++e)
        if (!used[e] && (pairs[e].first == at || pairs[e].second == at)) next = e;
      if (next == pairs.size()) break;
      used[next] = true;
      const int to = pairs[next].first == at ? pairs[next].second : pairs[next].first;
      games.push_back(Game{.home = to, .away = at});
      at = to;
    }
  }
}

// Every game of a season, not yet placed in weeks; empty when the choice failed.
std::vector<Game> ChooseGames(DemoRandom& rng) {
  const std::vector<std::pair<int, int>> others = ChooseOtherOpponents(rng);
  if (others.empty()) return {};
  std::vector<Game> games;
  for (int a = 1; a <= kLeagueClubs; ++a) {
    for (int b = a + 1; b <= kLeagueClubs; ++b) {
      if (DivisionOf(a) != DivisionOf(b)) continue;
      const bool a_first = rng.Below(2) == 0;
      const int first = a_first ? a : b;
      const int second = a_first ? b : a;
      const int n = static_cast<int>(games.size());
      games.push_back(Game{.home = first, .away = second, .rematch = n + 1});
      games.push_back(Game{.home = second, .away = first, .rematch = n});
    }
  }
  OrientGames(others, games);
  return games;
}

// Places every game in a week so that each club plays once a week: a depth-first search that
// always continues with the club that has the fewest games left to choose from, and that goes
// back into earlier weeks when the later ones cannot be filled. Gives up after a number of
// steps, so that the caller starts over with other games.
class SeasonPlacer {
 public:
  explicit SeasonPlacer(std::vector<Game>& games) : games_(games) {
    for (int g = 0; g < static_cast<int>(games_.size()); ++g) {
      of_club_[games_[g].home].push_back(g);
      of_club_[games_[g].away].push_back(g);
    }
  }

  bool Run(DemoRandom& rng) {
    budget_ = kSearchBudget;
    return Pair(1, rng);
  }

 private:
  bool Fits(const Game& game, int week) const {
    const auto& busy = busy_[week];
    if (game.week != 0 || busy[game.home] || busy[game.away]) return false;
    if (game.rematch < 0) return true;
    const int other = games_[game.rematch].week;
    return other == 0 || std::abs(other - week) >= kSecondMeetingGap;
  }

  bool Pair(int week, DemoRandom& rng) {
    if (--budget_ < 0) return false;
    int club = 0;
    int fewest = 0;
    for (int t = 1; t <= kLeagueClubs; ++t) {
      if (busy_[week][t]) continue;
      int fitting = 0;
      for (const int g : of_club_[t]) fitting += Fits(games_[g], week);
      if (fitting == 0) return false;
      if (club == 0 || fitting < fewest) club = t, fewest = fitting;
    }
    if (club == 0) return week == kDemoWeeks || Pair(week + 1, rng);
    std::vector<int> choices;
    for (const int g : of_club_[club])
      if (Fits(games_[g], week)) choices.push_back(g);
    rng.Shuffle(choices);
    for (const int g : choices) {
      Game& game = games_[g];
      busy_[week][game.home] = busy_[week][game.away] = true;
      game.week = week;
      if (Pair(week, rng)) return true;
      game.week = 0;
      busy_[week][game.home] = busy_[week][game.away] = false;
      if (budget_ < 0) return false;
    }
    return false;
  }

  std::vector<Game>& games_;
  int budget_ = 0;
  std::array<std::vector<int>, kLeagueClubs + 1> of_club_;
  std::array<std::array<bool, kLeagueClubs + 1>, kDemoWeeks + 1> busy_{};
};

std::vector<Game> ScheduleSeason(DemoRandom& rng) {
  for (;;) {
    std::vector<Game> games = ChooseGames(rng);
    if (games.empty()) continue;
    if (SeasonPlacer(games).Run(rng)) return games;
  }
}

std::vector<int> GamesOfWeek(const std::vector<Game>& games, int week) {
  std::vector<int> of_week;
  for (int g = 0; g < static_cast<int>(games.size()); ++g)
    if (games[g].week == week) of_week.push_back(g);
  return of_week;
}

// Moves (month, day) of `year` by `days` within September .. December.
void AddDays(int& month, int& day, int year, int days) {
  day += days;
  while (day > DaysInMonth(month, year)) day -= DaysInMonth(month, year), ++month;
  while (day < 1) --month, day += DaysInMonth(month, year);
}

// The day of the fourth Thursday of November.
int Thanksgiving(int year) {
  int day = 1;
  while (DayOfWeek(11, day, year) != 5) ++day;
  return day + 21;
}

// Every game of week w is dated on that week's Sunday, but for a few: one Monday game every
// week, the Thanksgiving games of Detroit and Dallas on the Thursday, and a Saturday game in
// each of the last two weeks.
void DateGames(std::vector<Game>& games, int year, int opening_day, DemoRandom& rng) {
  constexpr int kDetroit = SlotOf("Detroit");
  constexpr int kDallas = SlotOf("Dallas");
  static_assert(kDetroit != 0 && kDallas != 0);
  int month = 9;
  int day = opening_day;
  for (int w = 1; w <= kDemoWeeks; ++w, AddDays(month, day, year, 7)) {
    std::vector<int> of_week = GamesOfWeek(games, w);
    int thursday_month = month;
    int thursday_day = day;
    AddDays(thursday_month, thursday_day, year, kWeekdayShift[5]);
    if (thursday_month == 11 && thursday_day == Thanksgiving(year)) {
      for (const int g : of_week) {
        const Game& game = games[g];
        if (game.home == kDetroit || game.away == kDetroit || game.home == kDallas ||
            game.away == kDallas)
          games[g].shift = kWeekdayShift[5];
      }
    }
    std::erase_if(of_week, [&](int g) { return games[g].shift != 0; });
    rng.Shuffle(of_week);
    games[of_week[0]].shift = kWeekdayShift[2];
    if (w > kDemoWeeks - 2) games[of_week[1]].shift = kWeekdayShift[7];
    for (const int g : GamesOfWeek(games, w)) {
      games[g].month = month;
      games[g].day = day;
      AddDays(games[g].month, games[g].day, year, games[g].shift);
    }
  }
}

// Scores as football gives them; a computed score goes to the nearest of these.
constexpr std::array<int, 38> kFootballScores = {0,  3,  6,  7,  9,  10, 13, 14, 16, 17, 19, 20, 21,
                                                 23, 24, 26, 27, 28, 30, 31, 33, 34, 35, 37, 38, 40,
                                                 41, 42, 44, 45, 48, 49, 51, 52, 55, 56, 59, 62};

int FootballScore(int tenths) {
  int best = 0;
  for (const int score : kFootballScores)
    if (std::abs(score * 10 - tenths) < std::abs(best * 10 - tenths)) best = score;
  return best;
}

constexpr int kHomeAdvantage = 30;  // tenths of a point
constexpr int kMaxSpreadHalves = 28;

// The line from the home side's view in half points (positive: the home club gives points).
int LineInHalves(int expected_margin, DemoRandom& rng) {
  const int line = expected_margin + rng.Normal(15);
  const int halves = (line >= 0 ? line + 2 : line - 2) / 5;
  return std::clamp(halves, -kMaxSpreadHalves, kMaxSpreadHalves);
}

// The Spread byte of the home side: a pick'em has the home club as the favourite.
std::uint8_t HomeSpread(int halves) {
  const int magnitude = std::abs(halves);
  const int favourite = halves >= 0 ? 1 : 0;
  return static_cast<std::uint8_t>((magnitude / 2) | (magnitude % 2) << 6 | favourite << 7);
}

void StoreGame(SeasonDatabase& db, int season, const Game& game, std::uint8_t home_spread,
               int home_points, int away_points) {
  WeekEntry& home = db.Entry(season, game.home, game.week);
  WeekEntry& away = db.Entry(season, game.away, game.week);
  home.SetGameWord(0);
  home.SetOpponent(game.away);
  home.SetDay(game.day);
  home.SetMonth(game.month);
  away.SetGameWord(home.GameWord());
  away.SetOpponent(game.home);
  away.SetAway(true);
  home.Spread = home_spread;
  away.Spread = home_spread == kSpreadUnset ? kSpreadUnset : home_spread ^ 0x80;
  home.PointsFor = away.PointsAgainst = static_cast<std::uint8_t>(home_points);
  home.PointsAgainst = away.PointsFor = static_cast<std::uint8_t>(away_points);
}

void PlaySeason(SeasonDatabase& db, int season, const std::vector<Game>& games,
                const std::array<int, kLeagueClubs + 1>& rating, DemoRandom& rng) {
  const bool current = season == kSeasons;
  for (int w = 1; w <= kDemoWeeks; ++w) {
    for (const int g : GamesOfWeek(games, w)) {
      const Game& game = games[g];
      const int expected = rating[game.home] - rating[game.away] + kHomeAdvantage;
      const std::uint8_t spread = HomeSpread(LineInHalves(expected, rng));
      // The result: the expected margin and about 41 points in all, each with its chance.
      const int margin = expected + rng.Normal(130);
      const int total = std::max(60, 410 + rng.Normal(100));
      int home_points = FootballScore(std::max(0, (total + margin) / 2));
      int away_points = FootballScore(std::max(0, (total - margin) / 2));
      if (home_points == away_points) (margin >= 0 ? home_points : away_points) += 3;  // overtime
      const bool played = !current || w <= kDemoLastResultWeek;
      const bool lined = !current || w <= kDemoLastSpreadWeek;
      StoreGame(db, season, game, lined ? spread : kSpreadUnset, played ? home_points : kScoreUnset,
                played ? away_points : kScoreUnset);
    }
  }
}

}  // namespace

int FirstSundayOfSeptember(int year) {
  int day = 1;
  while (DayOfWeek(9, day, year) != 1) ++day;
  return day;
}

void EraseTeamRecord(TeamRecord& team) {
  team = TeamRecord{};
  for (WeekEntry& entry : team.Games) entry.SetGameWord(kGameWordErased);
}

void MakeUnusedSlot(TeamRecord& team) {
  EraseTeamRecord(team);
  team.Location.Set(kNoTeam);
  team.Nickname.Set(kBlankName);
  team.SetDivision(0);
}

void BuildFreshLeague(SeasonDatabase& db) {
  for (int s = 1; s <= kSeasons; ++s) {
    SeasonBlock& block = db.Season(s);
    block.Year = 0;
    block.SetWeekCount(0);
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
      TeamRecord& team = db.Team(s, slot);
      EraseTeamRecord(team);
      if (slot <= kLeagueClubs) {
        const Club& club = kClubs1986[slot - 1];
        team.Location.Set(club.Location);
        team.Nickname.Set(club.Nickname);
        team.SetDivision(club.Division);
      } else {
        MakeUnusedSlot(team);
      }
    }
  }
  db.CountTeams();
}

void BuildDemoLeague(SeasonDatabase& db) {
  BuildFreshLeague(db);
  DemoRandom rng(0x50594C4F4E495831ULL);
  // Each club's strength in tenths of a point, carried half over into the next season.
  std::array<int, kLeagueClubs + 1> rating{};
  for (int s = 1; s <= kSeasons; ++s) {
    const int year = kDemoFirstYear + s - 1;
    for (int t = 1; t <= kLeagueClubs; ++t) rating[t] = rating[t] / 2 + rng.Normal(35);
    db.Season(s).Year = static_cast<std::int16_t>(year);
    db.Season(s).SetWeekCount(kDemoWeeks);
    std::vector<Game> games = ScheduleSeason(rng);
    DateGames(games, year, FirstSundayOfSeptember(year), rng);
    PlaySeason(db, s, games, rating, rng);
  }
}

}  // namespace pylonix
