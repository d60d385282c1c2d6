// The base of every record the client keeps, and the helper that gives a record its defaults.
// Records are shared through std::shared_ptr by the store's maps, their child lists and the sprites
// and panels that keep one across frames, so a record dropped from the store stays valid for them.
#pragma once

class GameData {
public:
    virtual ~GameData() = default;

    virtual int getId() const { return -1; }
    // Sets every field to its default; a newly made record already holds them.
    virtual void initData() = 0;
    // Part of every record's interface; a record holds nothing that needs releasing.
    virtual void releaseData() {}

protected:
    GameData() = default;
    GameData(const GameData&) = default;
    GameData& operator=(const GameData&) = default;
};

// A record whose defaults are its member initialisers: initData assigns a freshly made one.
template <class Self>
class GameRecord : public GameData {
public:
    void initData() override { static_cast<Self&>(*this) = Self(); }
};
