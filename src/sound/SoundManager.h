/*
 * Gives the game one place to reach its sound banks: a caller asks the shared manager for a bank,
 * then plays an effect on that bank. Each bank sits in a RefPtr field, lent out by a getter as a
 * raw pointer and replaced by a setter. The fields hold nothing until init has run, which
 * shareSoundManager sees to. Splash music and the two stop calls skip the banks and go to the
 * audio engine.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "sound/AntisepticSound.h"
#include "sound/BaikinSound.h"
#include "sound/BandageSound.h"
#include "sound/CharacterSound.h"
#include "sound/ClickButtonSound.h"
#include "sound/CureSound.h"
#include "sound/CurtainSound.h"
#include "sound/EyeDropsSound.h"
#include "sound/GauzeSound.h"
#include "sound/HealSound.h"
#include "sound/IceBagSound.h"
#include "sound/Insect_Rash_Sound.h"
#include "sound/InterviewSheetSound.h"
#include "sound/MainScreenSound.h"
#include "sound/MedicineSound.h"
#include "sound/PlasterSound.h"
#include "sound/StethoscopeSound.h"
#include "sound/ToiletSound.h"
#include "sound/ToothBrushSound.h"
#include "sound/TweezerSound.h"

// All of the game's sound: one bank of effects per topic, made and preloaded
// on first use and kept for the life of the process, and the background music
// of the splash screen. The other screens' music is in MainScreenSound.
class SoundManager : public engine::Ref {
  public:
    static SoundManager* shareSoundManager();
    // Makes no banks. A manager built directly with this constructor has to be given init() before
    // its getters are of use.
    SoundManager();

    // The getters lend the bank while the field goes on holding it, so there is nothing for the
    // caller to release. Fetch it afresh for each use, as the tools do, instead of storing it: a
    // setter may have put another bank in its place.
    virtual AntisepticSound* getAntisepticSound() const { return antisepticSound_.get(); }
    // A setter changes what the getter returns from then on; a pointer fetched earlier still names
    // the previous bank.
    virtual void setAntisepticSound(AntisepticSound* bank) { antisepticSound_ = bank; }
    virtual BaikinSound* getBaikinSound() const { return baikinSound_.get(); }
    virtual void setBaikinSound(BaikinSound* bank) { baikinSound_ = bank; }
    virtual BandageSound* getBandageSound() const { return bandageSound_.get(); }
    virtual void setBandageSound(BandageSound* bank) { bandageSound_ = bank; }
    // Returns the bank held at the moment, which is patient 1's until setCharacterSound is called.
    // The overload with an int makes a further bank and does not store it here.
    virtual CharacterSound* getCharacterSound() const { return characterSound_.get(); }
    virtual void setCharacterSound(CharacterSound* bank) { characterSound_ = bank; }
    virtual ClickButtonSound* getClickButtonSound() const { return clickButtonSound_.get(); }
    virtual void setClickButtonSound(ClickButtonSound* bank) { clickButtonSound_ = bank; }
    virtual CureSound* getCureSound() const { return cureSound_.get(); }
    virtual void setCureSound(CureSound* bank) { cureSound_ = bank; }
    virtual CurtainSound* getCurtainSound() const { return curtainSound_.get(); }
    virtual void setCurtainSound(CurtainSound* bank) { curtainSound_ = bank; }
    virtual EyeDropsSound* getEyeDropsSound() const { return eyeDropsSound_.get(); }
    virtual void setEyeDropsSound(EyeDropsSound* bank) { eyeDropsSound_ = bank; }
    // RoomTreatment::wipe plays from this bank at the moment the gauze hands over a cure in the
    // room view.
    virtual GauzeSound* getGauzeSound() const { return gauzeSound_.get(); }
    virtual void setGauzeSound(GauzeSound* bank) { gauzeSound_ = bank; }
    virtual HealSound* getHealSound() const { return healSound_.get(); }
    virtual void setHealSound(HealSound* bank) { healSound_ = bank; }
    virtual IceBagSound* getIceBagSound() const { return iceBagSound_.get(); }
    virtual void setIceBagSound(IceBagSound* bank) { iceBagSound_ = bank; }
    // Shared by two tools: the insect spray and the rash cream both play
    // play_22_nurigusuri_free_effect from this bank, so replacing it changes the sound of both.
    virtual Insect_Rash_Sound* getInsect_Rash_Sound() const { return insectRashSound_.get(); }
    virtual void setInsect_Rash_Sound(Insect_Rash_Sound* bank) { insectRashSound_ = bank; }
    virtual InterviewSheetSound* getInterviewSheetSound() const {
        return interviewSheetSound_.get();
    }
    virtual void setInterviewSheetSound(InterviewSheetSound* bank) { interviewSheetSound_ = bank; }
    virtual MainScreenSound* getMainScreenSound() const { return mainScreenSound_.get(); }
    virtual void setMainScreenSound(MainScreenSound* bank) { mainScreenSound_ = bank; }
    virtual MedicineSound* getMedicineSound() const { return medicineSound_.get(); }
    virtual void setMedicineSound(MedicineSound* bank) { medicineSound_ = bank; }
    virtual PlasterSound* getPlasterSound() const { return plasterSound_.get(); }
    virtual void setPlasterSound(PlasterSound* bank) { plasterSound_ = bank; }
    virtual StethoscopeSound* getStethoscopeSound() const { return stethoscopeSound_.get(); }
    virtual void setStethoscopeSound(StethoscopeSound* bank) { stethoscopeSound_ = bank; }
    virtual ToiletSound* getToiletSound() const { return toiletSound_.get(); }
    virtual void setToiletSound(ToiletSound* bank) { toiletSound_ = bank; }
    virtual ToothBrushSound* getToothBrushSound() const { return toothBrushSound_.get(); }
    virtual void setToothBrushSound(ToothBrushSound* bank) { toothBrushSound_ = bank; }
    virtual TweezerSound* getTweezerSound() const { return tweezerSound_.get(); }
    virtual void setTweezerSound(TweezerSound* bank) { tweezerSound_ = bank; }

    // Makes the twenty banks (each preloads its effects), the voice bank with patient 1.
    virtual bool init();
    // A new voice bank for `character` (preloads that patient's lines); the game
    // itself uses the one made by init.
    virtual CharacterSound* getCharacterSound(int character);

    void playMusicSplash();  // "lumowee.ogg", once
    // Stops whichever background music is playing, not just the splash tune.
    void stopMusicBackground();
    // Stops effects no matter which bank started them; StethoscopeSound::stopAllEffect makes the
    // same engine call.
    void stopSoundEffects();
    // Kept for screens that never got their own music or effect: they do nothing.
    void playMusicMainGame() {}
    void playMusicMenuGame() {}
    void playMusicMenuGame1() {}
    void playSoundWaveEffect() {}
    void playSoundItemsEffect() {}

  private:
    // init fills these fields in the order they stand here. The shared manager is not deleted, so
    // a bank stays held until a setter replaces it. A new topic needs a field, a getter and
    // setter, and a create line in init; without that last one its getter has no bank to return.
    engine::RefPtr<AntisepticSound> antisepticSound_;
    engine::RefPtr<BaikinSound> baikinSound_;
    engine::RefPtr<BandageSound> bandageSound_;
    engine::RefPtr<CharacterSound> characterSound_;
    engine::RefPtr<ClickButtonSound> clickButtonSound_;
    engine::RefPtr<CureSound> cureSound_;
    engine::RefPtr<CurtainSound> curtainSound_;
    engine::RefPtr<EyeDropsSound> eyeDropsSound_;
    engine::RefPtr<GauzeSound> gauzeSound_;
    engine::RefPtr<HealSound> healSound_;
    engine::RefPtr<IceBagSound> iceBagSound_;
    engine::RefPtr<Insect_Rash_Sound> insectRashSound_;
    engine::RefPtr<InterviewSheetSound> interviewSheetSound_;
    engine::RefPtr<MainScreenSound> mainScreenSound_;
    engine::RefPtr<MedicineSound> medicineSound_;
    engine::RefPtr<PlasterSound> plasterSound_;
    engine::RefPtr<StethoscopeSound> stethoscopeSound_;
    engine::RefPtr<ToiletSound> toiletSound_;
    engine::RefPtr<ToothBrushSound> toothBrushSound_;
    engine::RefPtr<TweezerSound> tweezerSound_;
};
