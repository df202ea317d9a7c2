/*
 * Loads the whole balance from CSV files and finds the room and item rows that apply to a
 * location. `Load` passes each table to one `TableReader`, which chooses the file and turns its
 * lines into records, and calls `OnParsed` once all of them are in. Rows and constants keep their
 * source location, so later steps can still name the line a value came from. The lookups return
 * pointers into the tables, which therefore must not grow or shrink afterwards.
 */
#include "game/data/balance/BalanceConfig.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "game/data/CsvTable.h"

namespace qa {

namespace {

/// Reads the files of one balance.
class TableReader {
public:
    TableReader(std::filesystem::path folder, std::filesystem::path variant)
        : _folder(std::move(folder)), _variant(std::move(variant)) {}

    // Appends one record for each line, in file order. That order matters to `FindForRegion`,
    // which returns the first match.
    template <class Row>
    void operator()(std::string_view table, std::vector<Row>& rows) const {
        for (const Element& line : ReadCsvTable(FileOf(table))) {
            rows.push_back(LoadRecord<Row>(line));
            rows.back().Source = line.where;
        }
    }

    /// The table has a line for each field of the record.
    void operator()(std::string_view table, BalanceConstants& constants) const {
        const std::filesystem::path file = FileOf(table);
        // Constants are written one to a line, while a record is loaded from one element. The
        // lines are therefore gathered as attributes of a single element, each with its own
        // location for error messages.
        Element record{.tag = std::string(table), .where = {InternFileName(file.string()), 1}};
        for (const Element& line : ReadCsvTable(file)) {
            const std::string name(line.Value("Name"));
            // Checked before the value is set, while the location of the second line is at hand
            // for the error.
            if (record.Find(name) != nullptr) {
                throw ContentError(line.where, fmt::format("{} is given twice", name));
            }
            record.Set({name, std::string(line.Value("Value")), line.where});
        }
        Fields::Of(constants).Load(record, nullptr);
        // Moved only after loading, which still reads from the record.
        constants.Source = std::move(record);
    }

private:
    std::filesystem::path FileOf(std::string_view table) const {
        const std::string name = std::string(table) + ".csv";
        // The choice is made file by file and tables are not merged: a variant with only Rooms.csv
        // replaces all the rooms and leaves the other tables to `_folder`. The check for an empty
        // variant matters, because an empty path joined with a name would look in the working
        // directory.
        return !_variant.empty() && std::filesystem::exists(_variant / name) ? _variant / name : _folder / name;
    }

    std::filesystem::path _folder;
    std::filesystem::path _variant;
};

// Goes through the rows once for the region itself and then once for region 0, so a specific row
// wins wherever it stands. With rows for regions 0 and 2 that both match, asking for 2 gives the
// second and asking for 3 falls back to the first.
template <class Row, class Matches>
const Row* FindForRegion(const std::vector<Row>& rows, int region, Matches matches) {
    for (const int wanted : {region, 0}) {
        for (const Row& row : rows) {
            if (row.Region == wanted && matches(row)) {
                return &row;
            }
        }
    }
    return nullptr;
}

template <class Row>
void ParseRows(std::vector<Row>& rows) {
    for (Row& row : rows) {
        row.OnParsed();
    }
}

} // namespace

BalanceConfig BalanceConfig::Load(const std::filesystem::path& folder, const std::filesystem::path& variant) {
    const TableReader read(folder, variant);
    BalanceConfig balance;
    // `balance` is passed as its `BalanceConstants` base, which selects the overload that reads
    // one constant from each line.
    read("Constants", balance);
    read("Rooms", balance.Rooms);
    read("Items", balance.Items);
    read("RoomRewards", balance.RoomRewards);
    read("ItemsCap", balance.ItemsCap);
    read("Progressions", balance.Progressions);
    read("Cards", balance.Cards);
    read("CardsLocation", balance.CardsLocation);
    read("Boosts", balance.Boosts);
    read("Tasks", balance.Tasks);
    read("EventLocationTasks", balance.EventLocationTasks);
    read("DailyQuests", balance.DailyQuests);
    read("TutorialConditions", balance.TutorialConditions);
    read("DailyQuestsRewards", balance.DailyQuestsRewards);
    read("Tutorial", balance.Tutorial);
    read("UnsavedTutorials", balance.UnsavedTutorials);
    read("Offers", balance.Offers);
    read("MapEventPoints", balance.MapEventPoints);
    read("MapConfigs", balance.MapConfigs);
    read("DailyRewards", balance.DailyRewards);
    read("Improvements", balance.Improvements);
    read("Collections", balance.Collections);
    read("LongTimeEventConfigs", balance.LongTimeEventConfigs);
    read("EventLocationProgressConfig", balance.EventLocationProgressConfig);
    read("EventSkillsConfigs", balance.EventSkillsConfigs);
    read("FortuneRewards", balance.FortuneRewards);
    read("UnguidedRooms", balance.UnguidedRooms);
    read("OfflineCorpses", balance.OfflineCorpses);
    read("TimeOfferSpawn", balance.TimeOfferSpawn);
    read("TimeOfferConfig", balance.TimeOfferConfig);
    read("PiggyBankConfig", balance.PiggyBankConfig);
    read("GrowthFundConfigs", balance.GrowthFundConfigs);
    balance.OnParsed();
    return balance;
}

const RoomConfig* BalanceConfig::FindRoom(RoomType room, int region) const {
    return FindForRegion(Rooms, region, [&](const RoomConfig& row) { return row.RoomType == room; });
}

const RoomItemConfig* BalanceConfig::FindItem(RoomType room, int itemId, int region) const {
    return FindForRegion(Items, region,
                         [&](const RoomItemConfig& row) { return row.RoomType == room && row.ItemId == itemId; });
}

// A table whose rows work something out in their own `OnParsed` has to be listed here; being read
// in `Load` is not enough.
void BalanceConfig::OnParsed() {
    // The hidden conditions, `TutorialConditions` and `TimeOfferSpawn`, pay nothing.
    ParseRows(LongTimeEventConfigs);
    ParseRows(EventLocationProgressConfig);
    ParseRows(Tasks);
    ParseRows(TimeOfferConfig);
    ParseRows(CardsLocation);
    ParseRows(Offers);
    ParseRows(FortuneRewards);
    ParseRows(EventLocationTasks);
    ParseRows(DailyQuests);
    ParseRows(DailyRewards);
}

} // namespace qa
